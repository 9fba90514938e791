/*
 * Gives derived dialogs their common body in two stages. The constructor only asks the host for
 * its advertisement panel; BuildDialogLook then creates the nodes that AddPanelButton and
 * SetDialogText work on, so a derived class calls it before either of them. Button handlers end in
 * Answer, which closes the dialog.
 */
#include "menus/DialogPopup.h"

#include "bridge/NetworkManager.h"
#include "common/PopupParts.h"
#include "engine/director/Director.h"
#include "engine/sprites/Scale9Sprite.h"

namespace {
const engine::Size kPanelSize(673.f, 414.f);
constexpr float kPanelY = 379.f;
const engine::Vec2 kTextPosition(340.f, 265.f);
const engine::Size kTextArea(600.f, 200.f);
constexpr float kTextFontSize = 28.f;
}  // namespace

DialogPopup::DialogPopup() { NetworkManager::GetInstance()->SendShowMidAd(); }

// Tied to the object's lifetime rather than to its place on screen: the panel goes when the dialog
// is destroyed, even if the dialog was never attached.
DialogPopup::~DialogPopup() { NetworkManager::GetInstance()->SendHideMidAd(); }

void DialogPopup::BuildDialogLook() {
    BuildRoot(popup_parts::kDimOpacity);

    auto panel = engine::Scale9Sprite::create("common_exit_popup.webp");
    panel->setPreferredSize(kPanelSize);
    panel->setPosition(engine::Director::getInstance()->getVisibleSize().width / 2.f, kPanelY);
    rootNode->addChild(panel.get(), -1);
    panel_ = panel.get();

    auto text = engine::Label::createWithSystemFont("", "", kTextFontSize, kTextArea, engine::TextHAlignment::CENTER,
                                                    engine::TextVAlignment::CENTER);
    text->setPosition(kTextPosition);
    text->setTextColor(popup_parts::kPanelTextColor);
    panel_->addChild(text.get());
    textWidget = text.get();

    // The menu sits at the panel's origin, so button positions need no conversion.
    auto menu = engine::Menu::create();
    menu->setPosition(engine::Vec2::ZERO);
    panel_->addChild(menu.get());
    buttonMenu_ = menu.get();
}

engine::MenuItemSprite* DialogPopup::AddPanelButton(const std::string& frameName, const engine::Vec2& position,
                                                    std::function<void()> handler) {
    auto button = popup_parts::CreateFrameButton(frameName, std::move(handler));
    button->setPosition(position);
    buttonMenu_->addChild(button.get());
    return button.get();
}

void DialogPopup::SetDialogText(const std::string& text) {
    popup_parts::SetFittedText(textWidget, text, kTextFontSize, kTextArea.height);
}

void DialogPopup::Answer(const Callback& callback) {
    // Checked before the click sound, so a late tap is silent as well as without effect.
    if (IsClosed()) return;
    PlayClick();
    CloseWith(callback);
}
