#pragma once
// The main menu: the hub between games. Title, ruby and star counters, the play-time treasure
// box, the winding stage list, a top bar of services and a bottom bar of modes. Every button
// goes through OnClick_Btn keyed by ButtonKind; stage buttons through OnClick_Stage. Popups it
// opens are added to its scene above it and pause its listeners until they close.
//
// [SECTION] building: MainScene.cpp; buttons: MainScene_Buttons.cpp; host messages and the
// cross-promotion popup: MainScene_Messages.cpp.

#include <set>
#include <vector>

#include "common/GameMode.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TableView.h"
#include "menus/ButtonKind.h"

class ListItemDelegate;

class MainScene : public engine::Layer {
public:
    static constexpr float kVersusBlockSeconds = 3.f;
    static constexpr int kCrossPopupZOrder = 100;

    // A new scene holding one MainScene layer.
    static engine::RefPtr<engine::Scene> createScene();
    static engine::RefPtr<MainScene> create();
    ~MainScene() override;

    void OnClick_Btn(engine::Ref* sender, ButtonKind kind);
    // Starts stage mode at `stage` (from 1).
    void OnClick_Stage(engine::Ref* sender, int stage);
    // Brings counters and buttons up to date; with `scrollToProgress` also scrolls the stage
    // list so the line holding the next stage to play sits at the bottom.
    void Refresh(bool scrollToProgress);
    void ReceiveMessage(signed char* message);
    // Freezes every running action and scheduled callback of the engine; clicks are ignored
    // until OnResume.
    void OnPause();
    void OnResume();
    void OnCrossPopup();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    bool IsPaused() const { return paused; }
    bool IsTreasureReady() const { return treasureReady; }
    engine::TableView* GetStageTable() const { return stageTable; }
    const ListItemDelegate* GetListItemDelegate() const { return listItemDelegate_.get(); }
    engine::Button* GetRewardAdButton() const { return rewardAdButton; }
    engine::Button* GetTreasureButton() const { return treasureReady ? treasureButton : treasureOffButton; }

private:
    MainScene();
    void Build();
    void AddBackground();
    void AddTitle();
    void AddTopBar();
    void AddRubyCounter();
    void AddTreasureBox();
    void AddStarCounter();
    void AddStageList();
    void AddBottomBar();
    void ListenForBackKey();
    void ShowRewardAdReady(bool ready);
    engine::RefPtr<engine::Button> CreateKindButton(const std::string& frameName, ButtonKind kind);

    // Pauses the listeners of this layer and its descendants and adds `popup` above it.
    void OpenPopup(engine::Node* popup);
    void ResumeListeners();
    void OpenExitDialog();
    void OpenTreasureBox();
    void ShowTreasureTimeLeft();
    void OnMoreGames();
    void StartGame(GameMode mode, int number);
    void OnRubiesGranted(int amount);
    void OnRewardAdLoaded();

    bool paused = false;
    bool treasureReady = false;
    // Rubies already granted whose popup the player has not taken yet: the counter leaves them
    // out, so it moves when the player takes them.
    int rubiesNotTaken = 0;
    std::vector<engine::RefPtr<engine::Node>> pausedActionTargets;
    std::set<void*> pausedSchedulerTargets;
    engine::Button* rewardAdButton = nullptr;
    engine::Sprite* titleSprite = nullptr;
    engine::TableView* stageTable = nullptr;
    engine::Label* rubyLabel = nullptr;
    engine::Label* starLabel = nullptr;
    engine::Button* treasureButton = nullptr;
    engine::Button* treasureOffButton = nullptr;

    engine::RefPtr<ListItemDelegate> listItemDelegate_;
};
