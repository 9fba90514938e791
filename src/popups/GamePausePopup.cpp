/*
 * Builds the pause panel and connects each button to a handler. CreateLayer makes the nodes,
 * stores the three exit callbacks and then calls OnRefresh, which picks the on and off pictures
 * from MainManager. The guide and sound handlers write a setting to MainManager and refresh again,
 * so the panel keeps no copy of the settings. The exit handlers pass their callback to CloseWith,
 * while the help opens as a child with this panel's input paused.
 */
#include "popups/GamePausePopup.h"

#include "common/LocalisedFrameName.h"
#include "common/PopupParts.h"
#include "core/MainManager.h"
#include "engine/sprites/Sprite.h"
#include "popups/HelpPopup.h"

namespace {
const engine::Vec2 kBoardPosition(360.f, 321.f);
const engine::Vec2 kGuide1Position(278.f, 543.f);
const engine::Vec2 kGuide2Position(448.f, 543.f);
const engine::Vec2 kSoundPosition(363.f, 431.f);
const engine::Vec2 kHelpPosition(363.f, 319.f);
const engine::Vec2 kMenuPosition(363.f, 207.f);
const engine::Vec2 kRetryPosition(363.f, 95.f);
const engine::Vec2 kClosePosition(587.f, 591.f);

// Guide-line setting false selects style 1, true style 2.
constexpr int kGuideStyle1 = 0;
constexpr int kGuideStyle2 = 1;

// The state becomes part of the name before it is localised: "ingame_option_bt_sound" with true
// asks for "ingame_option_bt_soundon".
std::string SwitchFrame(const std::string& base, bool on) { return LocalisedFrameName(base + (on ? "on" : "off")); }

// Shows `frameName` on the button, its pressed picture the same frame tinted grey.
void ShowFrame(engine::MenuItemSprite* button, const std::string& frameName) {
    // Two sprites are needed, since the grey tint belongs to the sprite and the normal picture
    // must stay untinted.
    auto normal = engine::Sprite::createWithSpriteFrameName(frameName);
    auto pressed = engine::Sprite::createWithSpriteFrameName(frameName);
    pressed->setColor(engine::Color3B::GRAY);
    button->setNormalImage(normal.get());
    button->setSelectedImage(pressed.get());
}
}  // namespace

engine::RefPtr<GamePausePopup> GamePausePopup::CreateLayer(bool /*flag*/, Callback onMenu, Callback onRetry,
                                                           Callback onResume) {
    engine::RefPtr<GamePausePopup> popup(new GamePausePopup());
    popup->OnSetNodes();
    // The back key resumes the game, the same as the close button.
    popup_parts::ListenForBackKey(popup.get(), [target = popup.get()] { target->OnClick_Continue(); });
    popup->onMenu = std::move(onMenu);
    popup->onRetry = std::move(onRetry);
    popup->onResume = std::move(onResume);
    popup->OnRefresh();
    return popup;
}

void GamePausePopup::OnSetNodes() {
    BuildRoot(popup_parts::kDimOpacity);
    auto board = engine::Sprite::createWithSpriteFrameName(WordedFrameName("ingame_option_popup"));
    board->setPosition(kBoardPosition);
    rootNode->addChild(board.get(), -1);

    auto menu = engine::Menu::create();
    menu->setPosition(engine::Vec2::ZERO);
    rootNode->addChild(menu.get());
    // The on and off states given here are only starting pictures, replaced when OnRefresh runs at
    // the end of CreateLayer. The guide and sound buttons are kept in members for that; the others
    // need no later change.
    guide1Button = AddButton(menu.get(), SwitchFrame("ingame_option_bt_guide1", true), kGuide1Position,
                             &GamePausePopup::OnClick_Guide1);
    guide2Button = AddButton(menu.get(), SwitchFrame("ingame_option_bt_guide2", false), kGuide2Position,
                             &GamePausePopup::OnClick_Guide2);
    soundButton = AddButton(menu.get(), SwitchFrame("ingame_option_bt_sound", true), kSoundPosition,
                            &GamePausePopup::OnClick_Sound_Eff);
    AddButton(menu.get(), LocalisedFrameName("ingame_option_bt_how"), kHelpPosition, &GamePausePopup::OnClick_Help);
    AddButton(menu.get(), LocalisedFrameName("ingame_option_bt_menu"), kMenuPosition, &GamePausePopup::OnClick_Exit);
    AddButton(menu.get(), LocalisedFrameName("ingame_option_bt_retry"), kRetryPosition,
              &GamePausePopup::OnClick_Retry);
    AddButton(menu.get(), "bt_x.webp", kClosePosition, &GamePausePopup::OnClick_Continue);
}

// Taking the handler as a member-function pointer lets one lambda serve every button. The returned
// pointer is borrowed: the menu keeps the button alive.
engine::MenuItemSprite* GamePausePopup::AddButton(engine::Menu* menu, const std::string& frameName,
                                                  const engine::Vec2& position, void (GamePausePopup::*handler)()) {
    auto button = popup_parts::CreateFrameButton(frameName, [this, handler] { (this->*handler)(); });
    button->setPosition(position);
    menu->addChild(button.get());
    return button.get();
}

void GamePausePopup::OnRefresh() {
    MainManager* main = MainManager::GetInstance();
    // One flag drives both pictures, so exactly one guide style is lit.
    const bool style2 = main->GetGuideLine();
    ShowFrame(guide1Button, SwitchFrame("ingame_option_bt_guide1", !style2));
    ShowFrame(guide2Button, SwitchFrame("ingame_option_bt_guide2", style2));
    ShowFrame(soundButton, SwitchFrame("ingame_option_bt_sound", main->GetSound_Eff()));
}

void GamePausePopup::OnClick_Guide1() {
    PlayClick();
    // Choosing the style already in use writes the same value again and leaves the panel looking
    // the same.
    MainManager::GetInstance()->SetGuideLine(kGuideStyle1);
    OnRefresh();
}

void GamePausePopup::OnClick_Guide2() {
    PlayClick();
    MainManager::GetInstance()->SetGuideLine(kGuideStyle2);
    OnRefresh();
}

void GamePausePopup::OnClick_Sound_Eff() {
    MainManager* main = MainManager::GetInstance();
    main->SetSound_Eff(!main->GetSound_Eff());
    PlayClick();  // after the switch, so the click itself obeys the new setting
    OnRefresh();
}

void GamePausePopup::OnClick_Help() {
    PlayClick();
    // Input stops before the help opens, so the buttons beneath it do not answer, and the help's
    // callback restores it.
    PauseInput();
    auto help = HelpPopup::CreateLayer([this] { ResumeInput(); });
    addChild(help.get());
}

void GamePausePopup::OnClick_Exit() {
    // A setting changed on the panel is already with MainManager by now, so leaving has nothing to
    // save or undo.
    PlayClick();
    CloseWith(onMenu);
}

void GamePausePopup::OnClick_Retry() {
    PlayClick();
    CloseWith(onRetry);
}

void GamePausePopup::OnClick_Continue() {
    PlayClick();
    CloseWith(onResume);
}
