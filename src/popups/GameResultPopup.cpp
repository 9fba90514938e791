/*
 * Shows the result of a finished game in one of four forms, chosen by the mode, and offers what
 * comes next. CreateLayer checks and pads its input, stores it and calls OnRefresh, which hides
 * the pieces that depend on the mode and lets one Refresh method show its own. Button handlers and
 * host messages change state and refresh again, so a refresh must be repeatable: the refreshed
 * flag, KeepMoving and the checks in ShowStars and ShowResultText stop motions from starting
 * twice. Rubies won here pass through AnnounceRubies, which holds them back from the counter until
 * their popup reports them taken.
 */
#include "popups/GameResultPopup.h"

#include "audio/AudioManager.h"
#include "bridge/HostMessage.h"
#include "bridge/NetworkManager.h"
#include "common/LocalisedFrameName.h"
#include "common/MyUtil.h"
#include "common/PopupParts.h"
#include "core/GlobalTextList.h"
#include "core/MainManager.h"
#include "core/MetaInfo.h"
#include "core/TextManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "menus/RewardPopup.h"
#include "menus/TresureBoxPopup.h"
#include "popups/PopupMotion.h"

namespace {
constexpr const char* kTag = "GameResultPopup";
// In order: own flag, own name, opponent's flag, opponent's name.
constexpr size_t kVersusNameCount = 4;

const engine::Vec2 kVersusRubyIconPosition(300.f, 730.f);
constexpr float kStarDelayStep = 0.2f;
constexpr float kHundredPulseScale = 1.5f;
constexpr float kHundredPulseHalfPeriod = 0.5f;
constexpr float kWinnerPulseScale = 1.1f;
constexpr float kWinnerPulseHalfPeriod = 0.5f;
constexpr float kWinnerPulseEaseRate = 2.f;

// Any other outcome value counts as a draw.
enum VersusOutcome { kVersusLost = 0, kVersusWon = 1 };

// Indices into `results` of a stage game ...
enum StageResult { kCleared, kLastStage, kStageNumber, kStars, kStagePointsBefore, kStagePointsAfter, kStageResults };
// ... of a hundred-balls or classic game ...
enum ScoreResult { kScore, kScorePointsBefore, kScorePointsAfter, kScoreResults };
// ... and of a versus game.
enum VersusResult { kOutcome, kOwnBroken, kOpponentBroken, kMatchBlocks, kVersusResults };

// The last enumerator of each list is its length: 6 numbers for a stage, 4 for versus, 3 for the
// other modes.
size_t ExpectedResultCount(GameMode mode) {
    switch (mode) {
        case GameMode::Stage: return kStageResults;
        case GameMode::Multi: return kVersusResults;
        default: return kScoreResults;
    }
}

// The range test relies on Stage being the lowest and Multi the highest mode value; a mode added
// outside them would show as a stage result.
GameMode CheckedMode(GameMode mode) {
    const int value = static_cast<int>(mode);
    if (value >= static_cast<int>(GameMode::Stage) && value <= static_cast<int>(GameMode::Multi)) return mode;
    engine::Log::debug(kTag, "unknown game mode %d, showing a stage result", value);
    return GameMode::Stage;
}

// Missing result numbers count as 0 and missing versus names stay empty, each with a log line.
void PadMissingInput(GameMode mode, std::vector<int>& results, std::vector<std::string>& versusNames) {
    if (results.size() < ExpectedResultCount(mode)) {
        engine::Log::debug(kTag, "%zu result numbers for mode %d, the missing ones count as 0", results.size(),
                           static_cast<int>(mode));
        // The zeroes go at the end: a stage result of 1, 0, 7 becomes 1, 0, 7, 0, 0, 0, which is
        // stage 7 cleared without stars or points. Surplus numbers stay and are not read.
        results.resize(ExpectedResultCount(mode), 0);
    }
    if (mode == GameMode::Multi && versusNames.size() < kVersusNameCount) {
        engine::Log::debug(kTag, "%zu versus names, the missing ones stay empty", versusNames.size());
        versusNames.resize(kVersusNameCount);
    }
}

// Starts `motion` unless the node already moves, so repeated refreshes do not stack motions.
void KeepMoving(engine::Node* node, const engine::RefPtr<engine::Action>& motion) {
    if (node->getNumberOfRunningActions() == 0) node->runAction(motion.get());
}

engine::RefPtr<engine::Action> WinnerPulse() {
    // Up to 1.1 in half a second and back to 1 in another, so one beat lasts a second.
    return popup_motion::Forever(
        engine::EaseInOut::create(engine::ScaleTo::create(kWinnerPulseHalfPeriod, kWinnerPulseScale), kWinnerPulseEaseRate),
        engine::EaseInOut::create(engine::ScaleTo::create(kWinnerPulseHalfPeriod, 1.f), kWinnerPulseEaseRate));
}

std::string Number(int value) { return MyUtil::IntToString(value); }
}  // namespace

GameResultPopup::GameResultPopup() {
    // Registered under this object's address, the key with which the destructor removes it. The
    // callback holds a bare this, so it must not outlive the popup.
    NetworkManager::GetInstance()->PushRefreshCallback(this, [this](signed char* message) { OnReceiveMessage(message); });
    MainManager::GetInstance()->SetRewardAds(true, 0);
    OnSetNodes();
}

GameResultPopup::~GameResultPopup() { NetworkManager::GetInstance()->PopRefreshCallback(this); }

engine::RefPtr<GameResultPopup> GameResultPopup::CreateLayer(GameMode mode, std::vector<int> results,
                                                             std::vector<std::string> versusNames, Callback onRetry,
                                                             Callback onNext, Callback onClose) {
    engine::RefPtr<GameResultPopup> popup(new GameResultPopup());
    popup_parts::ListenForBackKey(popup.get(), [target = popup.get()] { target->OnClick_Cancel(); });
    // Read once: later refreshes use this copy, and OnClick_Present clears it when the box is
    // taken.
    popup->presentReady = MainManager::GetInstance()->GetCanGetTresureBox();

    // The mode comes first, since it decides how many numbers are needed. After the padding, the
    // Refresh methods and the test on results[0] below can index without checking the size.
    mode = CheckedMode(mode);
    PadMissingInput(mode, results, versusNames);
    popup->mode = mode;
    popup->results = std::move(results);
    popup->versusNames = std::move(versusNames);
    popup->onRetry = std::move(onRetry);
    popup->onNext = std::move(onNext);
    popup->onClose = std::move(onClose);
    popup->OnRefresh();

    // The first number is 0 for a failed stage and for a lost match alike.
    const bool lost = (mode == GameMode::Stage || mode == GameMode::Multi) && popup->results[0] == 0;
    // A draw has an outcome other than 0 and so gets the same sound as a win; the hundred-balls
    // and classic modes get it for any score.
    AudioManager::GetInstance()->playEffect(lost ? "12" : "11");
    return popup;
}

// ---- Refresh ----

void GameResultPopup::OnRefresh() {
    HideModePieces();
    presentButton->setVisible(presentReady);
    presentOffSprite->setVisible(!presentReady);
    rewardAdButton->setVisible(mode != GameMode::Multi);
    rewardAdButton->setEnabled(MainManager::GetInstance()->GetReadyRewardAds());

    switch (mode) {
        case GameMode::Stage: RefreshStage(); break;
        case GameMode::HundredBall: RefreshHundredBall(); break;
        case GameMode::Classic: RefreshClassic(); break;
        case GameMode::Multi: RefreshVersus(); break;
    }

    // Announced rubies are already in the balance, so they are taken off until their popup is
    // done: a balance of 350 with 50 announced shows 300.
    rubyLabel->setString(Number(MainManager::GetInstance()->GetGold() - rubiesNotTaken));
    // Set after the mode's own method, which must see false the first time to run the reward
    // gauge; later refreshes leave the gauge alone.
    refreshed = true;
}

void GameResultPopup::HideModePieces() {
    for (engine::Node* piece : std::initializer_list<engine::Node*>{
             stageLabel, bestScoreLabel, scoreLabel, hundredScoreLabel, shareButton, starNode, resultTextHolder,
             versusGroup_, rewardGauge, retryButton, nextButton})
        piece->setVisible(false);
}

void GameResultPopup::RefreshStage() {
    const bool cleared = results[kCleared] != 0;
    const bool last = results[kLastStage] != 0;
    ShowBoard(WordedFrameName("stage_popup"));
    for (engine::Node* piece : std::initializer_list<engine::Node*>{stageLabel, shareButton, starNode,
                                                                    resultTextHolder, rewardGauge})
        piece->setVisible(true);
    ShowResultText(cleared);
    // A failed stage offers retry, a cleared one next, and a cleared last stage neither.
    nextButton->setVisible(cleared && !last);
    retryButton->setVisible(!cleared);
    stageLabel->setString(Number(results[kStageNumber]));
    ShowStars(results[kStars]);
    if (!refreshed)
        OnRefresh_Reward(results[kStagePointsBefore], results[kStagePointsAfter],
                         MetaInfo::GetInstance()->rewardGaugeTime);
}

void GameResultPopup::RefreshHundredBall() {
    hundredScoreLabel->setVisible(true);
    ShowBoard(WordedFrameName("100balls_popup"));
    shareButton->setVisible(true);
    retryButton->setVisible(true);
    rewardGauge->setVisible(true);
    hundredScoreLabel->setString(Number(results[kScore]));
    KeepMoving(hundredScoreLabel, popup_motion::Pulse(kHundredPulseScale, kHundredPulseHalfPeriod));
    if (!refreshed)
        OnRefresh_Reward(results[kScorePointsBefore], results[kScorePointsAfter],
                         MetaInfo::GetInstance()->rewardGaugeTime);
}

void GameResultPopup::RefreshClassic() {
    bestScoreLabel->setVisible(true);
    scoreLabel->setVisible(true);
    rewardGauge->setVisible(true);
    ShowBoard(WordedFrameName("classic_popup"));
    shareButton->setVisible(true);
    retryButton->setVisible(true);
    bestScoreLabel->setString(Number(MainManager::GetInstance()->GetScore(0)));
    scoreLabel->setString(Number(results[kScore]));
    if (!refreshed)
        OnRefresh_Reward(results[kScorePointsBefore], results[kScorePointsAfter],
                         MetaInfo::GetInstance()->rewardGaugeTime);
}

void GameResultPopup::RefreshVersus() {
    ShowBoard(WordedFrameName("multi_popup"));
    versusGroup_->setVisible(true);
    retryButton->setVisible(true);
    rubyIcon_->setPosition(kVersusRubyIconPosition);
    // OnRefresh has just set these two from presentReady; a versus result shows no present, so
    // both are hidden again.
    presentButton->setVisible(false);
    presentOffSprite->setVisible(false);
    ShowVersusOutcome(results[kOutcome]);

    myFlag->setSpriteFrame(versusNames[0] + ".webp");
    opponentFlag->setSpriteFrame(versusNames[2] + ".webp");
    for (engine::Sprite* flag : {myFlag, opponentFlag}) flag->setContentSize(engine::Size(kFlagWidth, kFlagHeight));
    ShowVersusName(myName, versusNames[1]);
    ShowVersusName(opponentName, versusNames[3]);
    myCount->setString(Number(results[kOwnBroken]));
    opponentCount->setString(Number(results[kOpponentBroken]));

    // The rematch button: once asked, or with no live opponent, there is nothing more to ask.
    const NetworkManager* network = NetworkManager::GetInstance();
    retryButton->setEnabled(!network->Versus().PlayerAskedForRematch() && !network->Versus().IsDisconnected());
}

// The texts must stand in the same order as the MatchEnd values from Cleared on: the value after
// Cleared takes TEXT_VERSUS_END_FIRST + 1. Running has no text, so it clears the label and leaves
// before the sum.
void GameResultPopup::ShowMatchEnd(MatchEnd end) {
    if (end == MatchEnd::Running) return matchEndLabel->setString("");
    const int id = TEXT_VERSUS_END_FIRST + static_cast<int>(end) - static_cast<int>(MatchEnd::Cleared);
    matchEndLabel->setString(TextManager::GetInstance()->GetText(static_cast<GlobalTextList>(id)));
}

void GameResultPopup::ShowVersusOutcome(int outcome) {
    const bool decided = outcome == kVersusWon || outcome == kVersusLost;
    drawText->setVisible(!decided);
    myResultText->setVisible(decided);
    opponentResultText->setVisible(decided);
    myWinBox->setVisible(decided && outcome == kVersusWon);
    opponentWinBox->setVisible(decided && outcome == kVersusLost);
    if (!decided) return;

    const bool won = outcome == kVersusWon;
    myResultText->setSpriteFrame(won ? WordedFrameName("multi_win_text") : WordedFrameName("multi_lose_text"));
    opponentResultText->setSpriteFrame(won ? WordedFrameName("multi_lose_text") : WordedFrameName("multi_win_text"));
    KeepMoving(won ? myWinBox : opponentWinBox, WinnerPulse());
    KeepMoving(won ? myResultText : opponentResultText, WinnerPulse());
}

void GameResultPopup::ShowResultText(bool cleared) {
    // A filled holder means that the text was already started; building it again would replay the
    // animation on each refresh.
    if (resultTextHolder->getChildrenCount() > 0) return;
    auto text =
        engine::SkeletonAnimation::createWithJsonFile("spine/result_text.json", AnimationAtlasFile("result_text"));
    text->setAnimation(0, cleared ? "clear" : "fail", false);
    resultTextHolder->addChild(text.get());
}

void GameResultPopup::ShowStars(int count) {
    // Counts above kStarCount are cut off. With 2 stars the first starts at once and the second
    // 0.2 s later. HideModePieces hides starNode and not the single stars, so their own visible
    // flags last across refreshes.
    for (int i = 0; i < kStarCount && i < count; ++i) {
        engine::SkeletonAnimation* star = stars[i];
        if (star->isVisible() || star->getNumberOfRunningActions() > 0) continue;  // shown, or on its way
        star->runAction(engine::Sequence::create({
            engine::DelayTime::create(kStarDelayStep * static_cast<float>(i)),
            engine::CallFunc::create([star] {
                AudioManager::GetInstance()->playEffect("snd12");
                star->setVisible(true);
                star->setAnimation(0, "result_star", false);
            }),
        }).get());
    }
}

// ---- Buttons ----

void GameResultPopup::OnClick_Retry() {
    PlayClick();
    if (mode != GameMode::Multi) {
        CloseWith(onRetry);
        return;
    }
    // A rematch keeps the popup open. The request is recorded before the refresh, which reads it
    // to disable the button, so it cannot be pressed a second time.
    NetworkManager* network = NetworkManager::GetInstance();
    network->Versus().AskForRematch();
    network->SendGameRematch();
    OnRefresh();
    // If the opponent asked first, this request completes the pair, and this side sends the start.
    if (network->Versus().OpponentAskedForRematch()) network->SendGameStartRematch();
}

void GameResultPopup::OnClick_Next() {
    PlayClick();
    CloseWith(onNext);
}

void GameResultPopup::OnClick_Cancel() {
    PlayClick();
    CloseWith(onClose);
}

void GameResultPopup::OnClick_Share() {
    PlayClick();
    NetworkManager::GetInstance()->SendShare();
}

void GameResultPopup::OnClick_RewardAds() {
    PlayClick();
    MainManager* main = MainManager::GetInstance();
    // Both calls come before the refresh, which asks GetReadyRewardAds whether the button may be
    // pressed. The reward itself waits for the RewardAdWatched message.
    main->SetRewardAds(false, 0);
    main->SetRewardAds(false, 1);
    NetworkManager::GetInstance()->SendRewardAd();
    OnRefresh();
}

void GameResultPopup::OnClick_Present() {
    PlayClick();
    if (!MainManager::GetInstance()->GetTresureBox()) return;
    // Must come before AnnounceRubies, whose refresh swaps the present button for its off picture.
    presentReady = false;
    AnnounceRubies(MetaInfo::GetInstance()->treasureBoxRubies,
                   [](Callback taken) { return engine::RefPtr<engine::Node>(TresureBoxPopup::CreateLayer(taken)); });
}

// Holds the rubies back from the counter, opens the popup built by makePopup and releases them
// when that popup calls its callback. Input is paused from the opening until then.
void GameResultPopup::AnnounceRubies(int rubies,
                                     const std::function<engine::RefPtr<engine::Node>(Callback)>& makePopup) {
    engine::Node* parent = getParent();
    if (!parent) {  // not on a screen: nothing to show the popup over
        OnRefresh();
        return;
    }
    rubiesNotTaken += rubies;
    OnRefresh();
    PauseInput();
    // The callback owns a reference, so this object still exists when the rubies are taken, even
    // if it has left the scene.
    engine::RefPtr<GameResultPopup> keepAlive(this);
    engine::RefPtr<engine::Node> popup = makePopup([keepAlive, rubies] {
        // Subtracts its own amount instead of clearing the sum, since two announcements may be
        // open: of 50 and 30, taking the 50 still holds back 30.
        keepAlive->rubiesNotTaken -= rubies;
        keepAlive->ResumeInput();
        keepAlive->OnRefresh();
    });
    parent->addChild(popup.get(), getLocalZOrder());  // arrives last, so it lies over this popup
}

// ---- Host messages ----

void GameResultPopup::OnReceiveMessage(signed char* message) {
    if (!message) return;
    const HostMessageKind kind = HostMessage::KindOf(message);
    const bool versus = mode == GameMode::Multi;
    if (versus && (kind == HostMessageKind::OpponentBack || kind == HostMessageKind::OpponentLeft)) {
        runAction(engine::CallFunc::create([this] {
            NetworkManager::GetInstance()->SendToastMessage(TextManager::GetInstance()->GetText(TEXT_VERSUS_NOTICE));
            // Reads the connection state afresh, which settles whether the rematch button can
            // still be pressed.
            OnRefresh();
        }).get());
    } else if (!versus && kind == HostMessageKind::RewardAdWatched) {  // the bridge granted the rubies
        runAction(engine::CallFunc::create([this] {
            const int rubies = MetaInfo::GetInstance()->rewardAdRubies;
            AnnounceRubies(rubies, [rubies](Callback taken) {
                return engine::RefPtr<engine::Node>(RewardPopup::CreateLayer(rubies, taken));
            });
        }).get());
    }
}
