#include "menus/ShopPopup.h"

#include <string>

#include "audio/AudioManager.h"
#include "bridge/NetworkManager.h"
#include "common/LocalisedFrameName.h"
#include "common/MyUtil.h"
#include "common/PopupParts.h"
#include "core/GlobalTextList.h"
#include "core/MainManager.h"
#include "core/MetaInfo.h"
#include "core/TextManager.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"

namespace {

const engine::Vec2 kBoardPosition(12.f, 3.f);
const engine::Vec2 kTitlePosition(36.f, 1096.f);
const engine::Vec2 kRubyLabelPosition(668.f, 1116.f);
constexpr float kRubyFontSize = 20.f;
const engine::Vec2 kCloseButtonPosition(666.f, 1224.f);
constexpr int kFrontZ = 1;

// The skin list: its window, where it sits relative to the layer's centre, and its rows.
const engine::Size kListSize(640.f, 900.f);
const engine::Vec2 kListOffset(0.f, -160.f);
constexpr float kRowMargin = 17.5f;
const engine::Vec2 kScrollBarCorner(7.f, 7.f);
constexpr int kBallsPerRow = 2;
const engine::Size kRowSize(100.f, 203.f);
constexpr float kCellSpacing = 312.f;
constexpr float kCellY = 102.f;

// Pieces of a skin button, in the button's space.
constexpr const char* kSkinButtonFrame = "ball_bt.webp";
const engine::Vec2 kCellButtonPosition(156.f, 0.f);
const engine::Vec2 kSkinPicturePosition(92.f, 151.f);
const engine::Size kSkinPictureSize(60.f, 60.f);
const engine::Vec2 kSizePicturePosition(240.f, 150.f);
const engine::Vec2 kOwnedMarkPosition(161.f, 66.f);
constexpr int kMarkZ = 20;

// Korean and Japanese by their own names, the other languages from their words sheet, else English.
std::string TitleFrameName() {
    switch (MainManager::GetInstance()->languageIndex) {
        case 0: return "shop_title_kr.webp";
        case 2: return "shop_title_jp.webp";
        default: {
            const std::string worded = WordedFrameName("shop_title");
            return worded == "shop_title.webp" ? "shop_title_en.webp" : worded;
        }
    }
}

}  // namespace

// OnSetNodes has to come before OnRefresh, which dereferences the ruby label and walks the buttons
// made there.
engine::RefPtr<ShopPopup> ShopPopup::CreateLayer(bool /*forBallSelect*/, Callback onClose) {
    engine::RefPtr<ShopPopup> popup(new ShopPopup());
    popup_parts::ApplySafeAreaScale(popup.get());
    popup->OnSetNodes();
    // The handler captures a plain pointer, so it does not extend the popup's life.
    popup_parts::ListenForBackKey(popup.get(), [target = popup.get()] { target->OnClick_Close(); });
    popup->onClose = std::move(onClose);
    popup->OnRefresh();
    return popup;
}

void ShopPopup::OnSetNodes() {
    popup_parts::SwallowTouchesBelow(this);
    auto root = engine::Node::create();
    addChild(root.get());
    rootNode = root.get();
    rootNode->addChild(popup_parts::CreateDimLayer().get(), -2);

    auto board = engine::Sprite::createWithSpriteFrameName("shop_board.webp");
    board->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    board->setPosition(kBoardPosition);
    rootNode->addChild(board.get(), -1);

    // The list must exist before the guard is made: the guard's handler copies the skinList_
    // pointer when it is created, and would keep a null if the two calls were swapped.
    AddHeader(board.get());
    AddSkinList(board.get());
    GuardSkinsOutsideList(board.get());
    AddCloseButton();
}

void ShopPopup::AddHeader(engine::Node* board) {
    auto title = engine::Sprite::createWithSpriteFrameName(TitleFrameName());
    title->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    title->setPosition(kTitlePosition);
    board->addChild(title.get(), kFrontZ);

    // Starts empty; OnRefresh writes the number, both at opening and after each successful press.
    auto rubies = engine::Label::createWithBMFont("fonts/num_stageon.fnt", "");
    rubies->setBMFontSize(kRubyFontSize);
    rubies->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_RIGHT);
    rubies->setPosition(kRubyLabelPosition);
    board->addChild(rubies.get(), kFrontZ);
    rubyLabel = rubies.get();
}

void ShopPopup::AddSkinList(engine::Node* board) {
    auto page = engine::Node::create();
    board->addChild(page.get());
    ballPage = page.get();

    auto list = engine::ListView::create(kListSize);
    list->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    // The offset puts the list's centre 160 below the layer's centre. With a height of 900 the
    // window therefore reaches from 610 below that centre to 290 above it.
    list->setPosition(engine::Vec2(getContentSize().width / 2.f, getContentSize().height / 2.f) + kListOffset);
    list->setGravity(engine::ListView::Gravity::LEFT);
    list->setItemsMargin(kRowMargin);
    list->setScrollBarPositionFromCorner(kScrollBarCorner);
    list->setBounceEnabled(false);
    ballPage->addChild(list.get());
    skinList_ = list.get();

    const int ballCount = static_cast<int>(MetaInfo::GetInstance()->ballSkins.size());
    // Steps by whole rows: with 25 skins `first` runs 0, 2, ... 24, which makes 13 rows, the last
    // with a single skin.
    for (int first = 0; first < ballCount; first += kBallsPerRow)
        skinList_->pushBackCustomItem(CreateSkinRow(first, ballCount).get());
    skinList_->jumpToTop();
}

// The second loop condition cuts the last row short: for firstBall 24 of 25 only column 0 is
// filled, so no button is made for a skin that does not exist.
engine::RefPtr<engine::Node> ShopPopup::CreateSkinRow(int firstBall, int ballCount) {
    auto row = engine::Node::create();
    // The list stacks rows by this height plus the margin, 203 + 17.5 = 220.5 per row. The cells
    // reach far beyond the width of 100, which does not limit them.
    row->setContentSize(kRowSize);
    for (int column = 0; column < kBallsPerRow && firstBall + column < ballCount; ++column) {
        auto cell = engine::Node::create();
        // Cells start at x 0 and 312; with the button at 156 inside its cell, the two buttons of a
        // row sit at 156 and 468.
        cell->setPosition(kCellSpacing * column, kCellY);
        cell->setTag(column);
        cell->addChild(CreateSkinButton(firstBall + column).get());
        row->addChild(cell.get());
    }
    return row;
}

engine::RefPtr<engine::Button> ShopPopup::CreateSkinButton(int ball) {
    MainManager* manager = MainManager::GetInstance();
    auto button = engine::Button::create(kSkinButtonFrame);
    button->setPressedTint(engine::Color3B::GRAY);
    button->setPosition(kCellButtonPosition);
    // The list scrolls under its buttons: a button lets the list see its touch too, and a touch
    // that scrolled the list buys nothing.
    button->setSwallowTouches(false);
    button->addClickEventListener([this, ball](engine::Ref* pressed) {
        if (skinList_->isTouchMoved()) return;
        OnClick_Ball(static_cast<engine::Button*>(pressed), ball);
    });

    // The skin's own picture, made at the card's size: no stretching, no shared tint.
    auto skin = engine::Sprite::createWithSpriteFrameName(manager->GetBallShopImage(ball));
    skin->setContentSize(kSkinPictureSize);
    skin->setPosition(kSkinPicturePosition);
    button->addChild(skin.get());

    auto size = engine::Sprite::createWithSpriteFrameName(
        "ball_" + MyUtil::IntToString(manager->GetBallDoubleRadius(ball)) + "mm.webp");
    size->setPosition(kSizePicturePosition);
    button->addChild(size.get());

    auto inUse = engine::Sprite::createWithSpriteFrameName(WordedFrameName("ball_bt_use"));
    inUse->setPosition(button->getAnchorPointInPoints());
    button->addChild(inUse.get(), kMarkZ, kInUseMarkTag);

    auto owned = engine::Sprite::createWithSpriteFrameName(WordedFrameName("ball_bt_select"));
    owned->setPosition(kOwnedMarkPosition);
    button->addChild(owned.get(), kMarkZ, kOwnedMarkTag);

    ballButtons.push_back(button.get());
    return button;
}

// Rows scrolled out of the list's window are clipped from view but still in place: the touches
// around the window are claimed here, in front of the list, so a hidden skin cannot be pressed.
void ShopPopup::GuardSkinsOutsideList(engine::Node* board) {
    // An empty node that only gives the listener its place in the drawing order: in front of the
    // list's page, yet behind the close button, whose menu lies above the whole board.
    auto guard = engine::Node::create();
    board->addChild(guard.get(), kFrontZ + 1);
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch, and with swallowing on it goes no further. In the list's
    // own space a touch at y 950 or -10 lies outside 0 to 900 and is claimed, while one at y 450
    // inside the width passes on to the buttons.
    listener->onTouchBegan = [list = skinList_](engine::Touch* touch, engine::Event*) {
        const engine::Vec2 local = list->convertTouchToNodeSpace(touch);
        const engine::Size& view = list->getViewSize();
        return !engine::Rect(0.f, 0.f, view.width, view.height).containsPoint(local);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener.get(),
                                                                                                   guard.get());
}

void ShopPopup::AddCloseButton() {
    auto close = popup_parts::CreateFrameButton("bt_x.webp", [this] { OnClick_Close(); });
    close->setPosition(kCloseButtonPosition);
    auto menu = engine::Menu::create({close.get()});
    // With the menu at the origin, the button's position counts in the root's space, unlike the
    // title and the ruby label, which are placed in the board's.
    menu->setPosition(engine::Vec2::ZERO);
    rootNode->addChild(menu.get(), kFrontZ);
}

void ShopPopup::OnRefresh() {
    const MainManager* manager = MainManager::GetInstance();
    const UserInfo* user = manager->GetUser();
    rubyLabel->setString(MyUtil::IntToString(manager->GetGold()));
    // Needs user->ballList to hold at least as many entries as there are buttons, since it is
    // indexed without a check.
    for (int ball = 0; ball < static_cast<int>(ballButtons.size()); ++ball) {
        engine::Button* button = ballButtons[ball];
        button->loadTextures(kSkinButtonFrame, "", "");
        // Being in use wins over being owned, so at most one mark shows; a skin that is neither
        // shows none.
        const bool inUse = user->ballIndex == ball;
        button->getChildByTag(kInUseMarkTag)->setVisible(inUse);
        button->getChildByTag(kOwnedMarkTag)->setVisible(!inUse && user->ballList[ball]);
    }
}

void ShopPopup::OnClick_Ball(engine::Button* button, int ball) {
    AudioManager::GetInstance()->playEffect("05");
    // SetBall decides and carries out the change. On false the display is left as it was, and
    // neither the refresh nor the sparkle runs.
    if (!MainManager::GetInstance()->SetBall(ball)) {
        NetworkManager::GetInstance()->SendToastMessage(TextManager::GetInstance()->GetText(TEXT_NOT_ENOUGH_RUBY));
        return;
    }
    OnRefresh();
    PlayBuyAnimation(button);
}

// One sparkle at a time per button: a press while it plays starts no second one.
void ShopPopup::PlayBuyAnimation(engine::Button* button) {
    // The running sparkle is recognised by its tag among the button's children; a null button is
    // accepted and simply plays nothing.
    if (!button || button->getChildByTag(kBuyAnimationTag)) return;
    auto sparkle = engine::SkeletonAnimation::createWithJsonFile("spine/buy.json", "spine/buy.atlas");
    sparkle->setAnimation(0, "buy", false);
    sparkle->setPosition(button->getAnchorPointInPoints());
    // Removing the node at the end also frees the tag, which lets the next press play again. The
    // handler holds a plain pointer because a counted one would make the sparkle own itself.
    sparkle->setEndListener([node = sparkle.get()](const engine::TrackEntry&) { node->removeFromParent(true); });
    // The same constant serves as z order and as tag; as z order, 100 puts the sparkle above the
    // marks at 20.
    button->addChild(sparkle.get(), kBuyAnimationTag, kBuyAnimationTag);
}

void ShopPopup::OnClick_Close() {
    // The close button and the back key both lead here; the flag makes the callback run once even
    // if both fire.
    if (closed_) return;
    closed_ = true;
    engine::RefPtr<ShopPopup> keepAlive(this);  // the callback may tear down the opener
    AudioManager::GetInstance()->playEffect("05");
    if (onClose) onClose();
    removeFromParent(true);
}
