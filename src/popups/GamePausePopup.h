#pragma once
// The options panel over the paused play scene: the two guide-line styles, the effect-sound
// switch, the help book, and three ways out (main menu, retry, continue) that the play scene
// supplies. The two settings are changed here, through the game state manager.

#include <string>

#include "common/InGamePopup.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"

class GamePausePopup : public InGamePopup {
public:
    // Not yet attached: the play scene adds it to its parent scene. The flag is accepted for the
    // opener's sake; no behaviour depends on it.
    static engine::RefPtr<GamePausePopup> CreateLayer(bool flag, Callback onMenu, Callback onRetry,
                                                      Callback onResume);

    // Shows the guide-line and sound switches as the settings stand.
    void OnRefresh();

    void OnClick_Guide1();
    void OnClick_Guide2();
    void OnClick_Sound_Eff();
    void OnClick_Help();
    void OnClick_Exit();
    void OnClick_Retry();
    void OnClick_Continue();

private:
    GamePausePopup() = default;

    void OnSetNodes();
    engine::MenuItemSprite* AddButton(engine::Menu* menu, const std::string& frameName,
                                      const engine::Vec2& position, void (GamePausePopup::*handler)());

    Callback onMenu;
    Callback onRetry;
    Callback onResume;
    engine::MenuItemSprite* guide1Button = nullptr;
    engine::MenuItemSprite* guide2Button = nullptr;
    engine::MenuItemSprite* soundButton = nullptr;
};
