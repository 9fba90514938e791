/*
 * Shows a one-button popup over a dimmed screen and tells the opener when it has gone. The button
 * and the back key both end in OnClick_Get, which hides the content and starts a delayed action on
 * the layer itself; that action calls Close, which runs the callback and detaches the popup.
 * closing_ lets only the first press through, so the callback runs at most once.
 */
#include "menus/TresureBoxPopup.h"

#include "audio/AudioManager.h"
#include "common/LocalisedFrameName.h"
#include "common/PopupParts.h"
#include "core/MetaInfo.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"

namespace {
constexpr float kBoardY = 379.f;
const engine::Vec2 kTakeButtonPosition(278.f, 106.f);
}  // namespace

engine::RefPtr<TresureBoxPopup> TresureBoxPopup::CreateLayer(Callback onClose) {
    engine::RefPtr<TresureBoxPopup> popup(new TresureBoxPopup());
    popup_parts::ApplySafeAreaScale(popup.get());
    popup->OnSetNodes();
    // The handler holds a plain pointer, so listening for the key does not keep the popup alive.
    popup_parts::ListenForBackKey(popup.get(), [target = popup.get()] { target->OnClick_Get(); });
    popup->onClose = std::move(onClose);
    return popup;
}

void TresureBoxPopup::OnSetNodes() {
    popup_parts::SwallowTouchesBelow(this);
    auto root = engine::Node::create();
    addChild(root.get());
    rootNode = root.get();
    // Dimmer at -2 and board at -1 share rootNode, so hiding that one node clears both.
    rootNode->addChild(popup_parts::CreateDimLayer().get(), -2);

    auto board = engine::Sprite::createWithSpriteFrameName(WordedFrameName("playtime_rewards_popup"));
    board->setPosition(engine::Director::getInstance()->getVisibleSize().width / 2.f, kBoardY);
    rootNode->addChild(board.get(), -1);

    auto take = popup_parts::CreateFrameButton(WordedFrameName("playtime_rewards_bt"), [this] { OnClick_Get(); });
    take->setPosition(kTakeButtonPosition);
    auto menu = engine::Menu::create({take.get()});
    menu->setPosition(engine::Vec2::ZERO);
    board->addChild(menu.get());
}

// The popup vanishes and stops answering at once; it reports back after the popup delay.
void TresureBoxPopup::OnClick_Get() {
    if (closing_) return;
    closing_ = true;
    AudioManager::GetInstance()->playEffect("05");
    unscheduleUpdate();
    engine::Director::getInstance()->getEventDispatcher()->pauseEventListenersForTarget(this);
    // Only the child root is hidden: the layer must stay attached, because the delayed action
    // below runs on it.
    rootNode->setVisible(false);
    runAction(engine::Sequence::create({engine::DelayTime::create(MetaInfo::GetInstance()->popupActionDelay),
                                        engine::CallFunc::create([this] { Close(); })})
                  .get());
}

void TresureBoxPopup::Close() {
    engine::RefPtr<TresureBoxPopup> keepAlive(this);  // the callback may tear down the opener
    if (onClose) onClose();
    removeFromParent(true);
}
