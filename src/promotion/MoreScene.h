#pragma once
// The more-games scene: 12 of the promoted games, chosen at random when the layer is built,
// over the promotion's background, in the wide (2 x 6) or tall (4 x 3) layout the host asked
// for. A tap on a game asks the host to open its store page (id 102) and the scene stays; games
// already installed show faded (opacity 75) under the "got it" badge. The more-games button asks
// for the host's own catalogue (id 103); the start and close buttons and the back key lead to
// the main menu through a 0.2 s fade.

#include "engine/events/EventListener.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/MenuItem.h"
#include "promotion/MoreSceneLayout.h"
#include "promotion/MoreTypes.h"

class MoreScene : public engine::Layer {
public:
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr uint8_t kInstalledOpacity = 75;
    static constexpr float kPulseScale = 1.03f;
    static constexpr float kPulseSeconds = 0.35f;
    static constexpr float kPulsePauseSeconds = 0.01f;

    // Each returns a new scene holding a new MoreScene.
    static engine::RefPtr<engine::Scene> CreateScene();
    static engine::RefPtr<engine::Scene> scene();
    static engine::RefPtr<MoreScene> create();
    // Replaces the running scene with a new more-games scene through the 0.2 s fade: what the
    // main menu's more-games button does once MoreManager::isMoreViewOk answers yes.
    static void Open();

    // A game's button: its record is the sender's user data.
    void menuItemsCallback(engine::Ref* sender);
    void menuMoreCallback(engine::Ref* sender);
    void menuStartCallback(engine::Ref* sender);

    void onEnter() override;
    void onExit() override;

    const MoreIconList& ShownGames() const { return games_; }
    VANT_SCREEN Screen() const { return screen_; }

private:
    MoreScene() = default;
    void Build();
    void AddBackground(const engine::Size& visible);
    void AddTitle(engine::Sprite* background);
    void AddIcon(int index, int row, int column, const engine::Size& visible);
    void AddCloseButton(const engine::Size& visible);
    void AddMoreButton(const engine::Size& visible);
    void AddStartButton(const engine::Size& visible);
    // A button of one picture (pressed: tinted), in a menu of its own on `parent`.
    engine::MenuItemSprite* AddButton(engine::Node* parent, const std::string& picture,
                                      engine::MenuItem::Callback callback);
    void OnKeyReleased(engine::KeyCode key);

    VANT_SCREEN screen_ = VANT_SCREEN_COL;
    MoreIconList games_;
    _MoreEtcImgInfo pictures_;
    float k_ = 1.f;  // the background's fit to the visible area; every picture is scaled by it
    bool leaving_ = false;  // the fade to the main menu has begun: further taps and keys do nothing
    engine::RefPtr<engine::EventListenerKeyboard> keyListener_;
};
