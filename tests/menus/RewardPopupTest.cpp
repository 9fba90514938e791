// The reward notice: the amount it announces, its pictures, the OK button, a back key that does
// nothing (and goes no further), dragging a picture, and its look.

#include <gtest/gtest.h>

#include "PopupTestSupport.h"
#include "menus/DragDropSprite.h"
#include "menus/RewardPopup.h"

namespace {

using engine::Vec2;

// The board "common_popup.webp" is centred at (360, 591); positions on it are measured from its
// lower-left corner.
class RewardPopupTest : public game_testing::PopupTestFixture {
protected:
    // The local reference ends with this call, so reward_ can be used only while the popup is in
    // the scene. Tests that press OK ask IsOpen afterwards instead of touching it.
    void OpenReward(int amount) {
        auto popup = RewardPopup::CreateLayer(amount, [this] { ++oks_; });
        reward_ = popup.get();
        Open(popup.get());
    }

    // Turns board coordinates into screen ones by adding the board's lower-left corner. On a board
    // 672 wide and 400 high, (336, 100) would become (360, 491).
    Vec2 OnBoard(float x, float y) const {
        const engine::Size board = FrameSize("common_popup.webp");
        return Vec2(360.f - board.width / 2.f + x, 591.f - board.height / 2.f + y);
    }

    // The draggable picture showing `frameName`.
    DragDropSprite* Picture(const std::string& frameName) const {
        // Compares cached frame objects rather than names and returns null when nothing matches.
        // The walk ignores visibility, so hidden pictures are found too.
        DragDropSprite* found = nullptr;
        FindAll(reward_, [&](engine::Node* node) {
            auto* sprite = dynamic_cast<DragDropSprite*>(node);
            if (sprite && sprite->getSpriteFrame() ==
                              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName))
                found = sprite;
        });
        return found;
    }

    // Visits the node itself and then its children, depth first.
    template <typename Visit>
    static void FindAll(engine::Node* node, const Visit& visit) {
        visit(node);
        for (const auto& child : node->getChildren()) FindAll(child.get(), visit);
    }

    bool IsOpen() const { return RunningScene()->getChildrenCount() > 0; }

    RewardPopup* reward_ = nullptr;
    int oks_ = 0;
};

TEST_F(RewardPopupTest, AnnouncesTheAmountBesideTheRubyWithOneTimesSign) {
    OpenReward(300);
    EXPECT_EQ(VisibleTexts(reward_), std::vector<std::string>{"x 300"});
    const auto* label = FindVisible<engine::Label>(reward_);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getKind(), engine::Label::Kind::BITMAP_FONT);
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2::ANCHOR_MIDDLE_LEFT);
    // With its anchor at the middle of the left edge, a longer amount grows to the right of x 385
    // and never back over the ruby.
    EXPECT_EQ(label->getPosition(), Vec2(385.f, 198.f));

    const struct {
        const char* frame;
        Vec2 position;
    } pictures[] = {{"reward02_text.webp", {336.f, 345.f}}, {"item_ruby.webp", {336.f, 245.f}},
                    {"x_text.webp", {377.f, 200.f}}};
    for (const auto& picture : pictures) {
        DragDropSprite* sprite = Picture(picture.frame);
        ASSERT_NE(sprite, nullptr) << picture.frame;
        EXPECT_EQ(sprite->getPosition(), picture.position) << picture.frame;
    }
    EXPECT_TRUE(ShowsFrame(reward_, "everyday_bt_ok2.webp"));
    // The picture exists, as the loop above found it, but must stay hidden; otherwise the sign
    // would appear twice beside the amount.
    EXPECT_FALSE(ShowsFrame(reward_, "x_text.webp")) << "the label carries the times sign";
}

TEST_F(RewardPopupTest, OkReportsOnceAndCloses) {
    OpenReward(30);
    Tap(OnBoard(336.f, 100.f));
    EXPECT_EQ(oks_, 1);
    EXPECT_EQ(ClickCount(), 1);
    EXPECT_FALSE(IsOpen());
}

TEST_F(RewardPopupTest, BackKeyDoesNothingAndStaysOnThePopup) {
    int keysBelow = 0;
    auto below = engine::EventListenerKeyboard::create();
    below->onKeyReleased = [&keysBelow](engine::KeyCode, engine::Event*) { ++keysBelow; };
    // Placed on the scene behind the popup, this listener hears the key only if the popup lets it
    // through.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(below.get(),
                                                                                                   RunningScene());
    OpenReward(30);
    PressBackKey();
    // An answer scheduled for a later frame would have shown itself by now.
    RunFrames(2);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(oks_, 0);
    EXPECT_EQ(ClickCount(), 0);
    EXPECT_EQ(keysBelow, 0);
}

TEST_F(RewardPopupTest, DraggingTheRubyMovesItAndDimsItUntilTheFingerLifts) {
    OpenReward(30);
    DragDropSprite* ruby = Picture("item_ruby.webp");
    ASSERT_NE(ruby, nullptr);
    const Vec2 start = OnBoard(336.f, 245.f);
    engine::TouchInjector finger;
    finger.press(start);
    // The finger's path carries over one to one to the board: (336, 245) plus (40, -30) gives
    // (376, 215).
    finger.drag(start + Vec2(40.f, -30.f), 4);
    RunFrames(1);
    EXPECT_EQ(ruby->getOpacity(), 180);
    EXPECT_EQ(ruby->getPosition(), Vec2(376.f, 215.f));
    finger.release();
    // The dimming ends with the release itself, without another frame, while the picture stays
    // where it was dropped.
    EXPECT_EQ(ruby->getOpacity(), 255);
    EXPECT_EQ(ruby->getPosition(), Vec2(376.f, 215.f));
    EXPECT_EQ(oks_, 0);
}

TEST_F(RewardPopupTest, Screenshot) {
    // Added before the popup so that it lies underneath, giving the dimmed area a known colour.
    RunningScene()->addChild(engine::LayerColor::create(engine::Color4B(255, 255, 255, 255)).get());
    OpenReward(300);
    engine::Image shot = Screenshot("reward_popup.png");
    EXPECT_TRUE(CloseTo(PixelAt(shot, 360.f, 200.f), kDimmedWhite));  // below the board
    const Vec2 ruby = OnBoard(336.f, 245.f);
    // The ruby's spot must differ from the dimmed white, which shows that the board is drawn above
    // the dimming.
    EXPECT_FALSE(CloseTo(PixelAt(shot, ruby.x, ruby.y), kDimmedWhite));
}

}  // namespace
