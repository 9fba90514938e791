#include "menus/DialogPopup.h"

#include "audio/AudioManager.h"
#include "bridge/NetworkManager.h"
#include "engine/director/Director.h"
#include "engine/sprites/Scale9Sprite.h"
#include "popups/PopupParts.h"

namespace {
const engine::Size kPanelSize(673.f, 414.f);
constexpr float kPanelY = 379.f;
const engine::Vec2 kTextPosition(340.f, 265.f);
const engine::Size kTextArea(600.f, 200.f);
constexpr float kTextFontSize = 28.f;
}  // namespace

DialogPopup::DialogPopup() { NetworkManager::GetInstance()->SendShowMidAd(); }

DialogPopup::~DialogPopup() { NetworkManager::GetInstance()->SendHideMidAd(); }

void DialogPopup::BuildDialogLook() {
    popup_parts::ApplySafeAreaScale(this);
    popup_parts::SwallowTouchesBelow(this);

    auto root = engine::Node::create();
    addChild(root.get(), 0);
    rootNode = root.get();
    rootNode->addChild(popup_parts::CreateDimLayer().get(), -2);

    auto panel = engine::Scale9Sprite::create("common_exit_popup.webp");
    panel->setPreferredSize(kPanelSize);
    panel->setPosition(engine::Director::getInstance()->getVisibleSize().width / 2.f, kPanelY);
    rootNode->addChild(panel.get(), -1);
    panel_ = panel.get();

    auto text = engine::Label::createWithSystemFont("", "", kTextFontSize, kTextArea, engine::TextHAlignment::CENTER,
                                                    engine::TextVAlignment::CENTER);
    text->setPosition(kTextPosition);
    panel_->addChild(text.get());
    textWidget = text.get();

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

void DialogPopup::Answer(const Callback& callback) {
    if (answered_) return;
    answered_ = true;
    engine::RefPtr<DialogPopup> keepAlive(this);  // the callback may tear down the dialog's parent
    AudioManager::GetInstance()->playEffect("05");
    if (callback) callback();
    removeFromParent(true);
}
