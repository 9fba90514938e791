#pragma once
// The popup the play scene opens when a game ends. It shows the outcome of the mode that was
// played (a cleared or failed stage with its stars, a hundred-balls score, a classic score with
// the best score, or a versus win, loss or draw with both players), runs the reward-present
// gauge from the points held before the game to those held after it, and offers the next step:
// next stage, retry or rematch, close, share, a rewarded advertisement and the play-time
// present. Everything shown was recorded before the popup opened; it grants rubies itself only
// through the play-time present.

#include <array>
#include <string>
#include <vector>

#include "common/GameMode.h"
#include "common/MatchEnd.h"
#include "common/InGamePopup.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"

class GameResultPopup : public InGamePopup {
public:
    static constexpr int kStarCount = 3;
    static constexpr float kFlagWidth = 67.f;  // versus flags are shown at this size
    static constexpr float kFlagHeight = 46.f;

    // Not yet attached: the play scene adds it to its parent scene. `results` by mode:
    //   stage: cleared (1/0), last stage (1/0), stage number, stars, reward points before, after
    //   hundred balls, classic: score, reward points before, after
    //   versus: outcome (0 lost, 1 won, 2 draw), blocks broken by the player, by the opponent,
    //           blocks in the match
    // `versusNames` (versus only): own nation code, own name, opponent nation code, opponent name.
    // A versus result also says how the match ended (under the two final counts).
    void ShowMatchEnd(MatchEnd end);

    static engine::RefPtr<GameResultPopup> CreateLayer(GameMode mode, std::vector<int> results,
                                                       std::vector<std::string> versusNames, Callback onRetry,
                                                       Callback onNext, Callback onClose);

    // Applies the state to the pieces; the reward gauge runs only on the first refresh.
    void OnRefresh();
    // Runs the reward gauge from `from` to `to` points in `duration` seconds, one present step
    // at a time.
    void OnRefresh_Reward(int from, int to, float duration);
    // Host message listener; the reaction runs during the next frame.
    void OnReceiveMessage(signed char* message);

    void OnClick_Retry();
    void OnClick_Next();
    void OnClick_Cancel();
    void OnClick_Share();
    void OnClick_RewardAds();
    void OnClick_Present();

private:
    GameResultPopup();
    ~GameResultPopup() override;

    // Layout
    void OnSetNodes();
    void AddRubyCounter(engine::Node* board);
    void AddPresent(engine::Node* board);
    void AddStageResult(engine::Node* board);
    void AddRewardGauge(engine::Node* board);
    void AddVersusGroup(engine::Node* board);
    void AddButtons();
    // Shows a player's name on one line of its label, in a smaller size when it is too wide.
    static void ShowVersusName(engine::Label* label, const std::string& name);

    // Refresh by mode
    void HideModePieces();
    void RefreshStage();
    void RefreshHundredBall();
    void RefreshClassic();
    void RefreshVersus();
    void ShowVersusOutcome(int outcome);
    void ShowStars(int count);
    void ShowResultText(bool cleared);

    // Reward gauge
    void LightPresent(int kind, int end, int to, float remaining, bool more);

    Callback onRetry;
    Callback onNext;
    Callback onClose;
    bool refreshed = false;
    GameMode mode = GameMode::Stage;
    bool presentReady = false;
    std::vector<int> results;
    std::vector<std::string> versusNames;
    engine::Sprite* background = nullptr;
    engine::Label* stageLabel = nullptr;
    engine::Node* starNode = nullptr;
    std::array<engine::SkeletonAnimation*, kStarCount> stars{};
    engine::Node* resultTextHolder = nullptr;
    engine::Sprite* nextPresentIcon = nullptr;
    engine::Sprite* myResultText = nullptr;
    engine::Sprite* opponentResultText = nullptr;
    engine::Sprite* drawText = nullptr;
    engine::Sprite* myWinBox = nullptr;
    engine::Sprite* opponentWinBox = nullptr;
    engine::Sprite* myFlag = nullptr;
    engine::Sprite* opponentFlag = nullptr;
    engine::Sprite* nextPresentAmount = nullptr;
    engine::Label* rubyLabel = nullptr;
    engine::MenuItemSprite* presentButton = nullptr;
    engine::Sprite* presentOffSprite = nullptr;
    engine::Label* bestScoreLabel = nullptr;
    engine::Label* scoreLabel = nullptr;
    engine::Label* hundredScoreLabel = nullptr;
    engine::Label* myName = nullptr;
    engine::Label* opponentName = nullptr;
    engine::Label* myCount = nullptr;  // blocks broken in the versus match
    engine::Label* opponentCount = nullptr;
    engine::Label* matchEndLabel = nullptr;
    engine::ProgressTimer* rewardGauge = nullptr;
    engine::MenuItemSprite* shareButton = nullptr;
    engine::MenuItemSprite* retryButton = nullptr;
    engine::MenuItemSprite* nextButton = nullptr;
    engine::MenuItemSprite* rewardAdButton = nullptr;

    engine::Sprite* rubyIcon_ = nullptr;
    engine::Node* versusGroup_ = nullptr;
};
