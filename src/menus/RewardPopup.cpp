#include "menus/RewardPopup.h"

#include <string>

#include "audio/AudioManager.h"
#include "common/LocalisedFrameName.h"
#include "common/MyUtil.h"
#include "common/PopupParts.h"
#include "engine/director/Director.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/widgets/Menu.h"
#include "menus/DragDropSprite.h"

namespace {

constexpr float kBoardY = 591.f;
constexpr int kFrontZ = 1;
const engine::Vec2 kTitlePosition(336.f, 345.f);
const engine::Vec2 kRubyPosition(336.f, 245.f);
const engine::Vec2 kTimesSignPosition(377.f, 200.f);
const engine::Vec2 kAmountPosition(385.f, 198.f);
const engine::Vec2 kOkButtonPosition(336.f, 100.f);

// The board owns the picture; the returned pointer is only for adjusting it further, as
// AddPictures does to hide one.
DragDropSprite* AddDraggablePicture(engine::Node* board, const std::string& frameName, const engine::Vec2& position) {
    auto picture = DragDropSprite::create(0);
    picture->setSpriteFrame(frameName);
    picture->setPosition(position);
    board->addChild(picture.get(), kFrontZ);
    return picture.get();
}

}  // namespace

engine::RefPtr<RewardPopup> RewardPopup::CreateLayer(int amount, Callback onOk) {
    engine::RefPtr<RewardPopup> popup(new RewardPopup());
    popup_parts::ApplySafeAreaScale(popup.get());
    popup->amount = amount;
    popup->onOk = std::move(onOk);
    popup->OnSetNodes();
    popup->OnRefresh();
    return popup;
}

void RewardPopup::OnSetNodes() {
    popup_parts::SwallowTouchesBelow(this);
    // The back key does nothing here, and must not reach the screen below either.
    popup_parts::ListenForBackKey(this, [] {});

    auto root = engine::Node::create();
    addChild(root.get());
    rootNode = root.get();
    // The dimming lies at -2 and the board at -1, so the board is drawn over it.
    rootNode->addChild(popup_parts::CreateDimLayer().get(), -2);

    auto board = engine::Scale9Sprite::create("common_popup.webp");
    board->setPosition(engine::Director::getInstance()->getVisibleSize().width / 2.f, kBoardY);
    rootNode->addChild(board.get(), -1);

    AddPictures(board.get());
    AddOkButton(board.get());
}

void RewardPopup::AddPictures(engine::Node* board) {
    AddDraggablePicture(board, WordedFrameName("reward02_text"), kTitlePosition);
    AddDraggablePicture(board, "item_ruby.webp", kRubyPosition);
    // The amount label reads "x 300" by itself; the times sign picture beside it would make
    // it read "×x 300", so the picture stays in its place but is not shown.
    AddDraggablePicture(board, "x_text.webp", kTimesSignPosition)->setVisible(false);

    auto label = engine::Label::createWithBMFont("fonts/num_ingame2.fnt", "");
    label->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_LEFT);
    label->setPosition(kAmountPosition);
    board->addChild(label.get(), kFrontZ);
    amountLabel = label.get();
}

void RewardPopup::AddOkButton(engine::Node* board) {
    auto ok = popup_parts::CreateFrameButton(WordedFrameName("everyday_bt_ok2"), [this] { OnClick_Ok(); });
    ok->setPosition(kOkButtonPosition);
    auto menu = engine::Menu::create({ok.get()});
    menu->setPosition(engine::Vec2::ZERO);
    board->addChild(menu.get(), kFrontZ);
}

void RewardPopup::OnRefresh() { amountLabel->setString("x " + MyUtil::IntToString(amount)); }

void RewardPopup::OnClick_Ok() {
    // A second click does nothing, so the callback runs at most once.
    if (closed_) return;
    closed_ = true;
    engine::RefPtr<RewardPopup> keepAlive(this);  // the callback may tear down the opener
    AudioManager::GetInstance()->playEffect("05");
    // Reports before the popup is removed: the menu's callback resumes the second to last child of
    // the scene, which is the one just below only while this popup is still the last.
    if (onOk) onOk();
    removeFromParent(true);
}
