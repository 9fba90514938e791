// The draggable sprite: arrow-key nudges, a finger that holds it (and blocks the keys), touches
// that miss it, the log lines, and listeners that live only while it is in the scene.

#include <gtest/gtest.h>

#include "PopupTestSupport.h"
#include "menus/DragDropSprite.h"

namespace {

using engine::KeyCode;
using engine::Vec2;

// Each test drives one sprite, centred here, through the engine's real dispatcher with injected
// touches and key presses, then checks its position, opacity and log lines. A press on the picture
// takes hold of it and switches the keys off, a drag moves it with the finger, and the release
// restores both opacity and keys. The picture reaches 56 pixels from the centre each way, so it
// covers x 144 to 256 and y 244 to 356, which the touch points below rely on.
const Vec2 kStart(200.f, 300.f);

class DragDropSpriteTest : public game_testing::PopupTestFixture {
protected:
    void SetUp() override {
        PopupTestFixture::SetUp();
        sprite_ = DragDropSprite::create(0);
        sprite_->setSpriteFrame("item_ruby.webp");  // 112 x 112, centred on its position
        sprite_->setPosition(kStart);
        RunningScene()->addChild(sprite_.get());
    }

    static void PressKey(KeyCode key) {
        engine::Director::getInstance()->getEventDispatcher()->dispatchKeyPressed(key);
    }

    // A listener behind the sprite that counts the touches reaching it.
    void ListenBehind() {
        auto listener = engine::EventListenerTouchOneByOne::create();
        // The count is at least 1 after the increment, so the listener always claims the touch.
        // Only the start of a touch is counted, not its moves.
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) { return ++touchesBehind_ > 0; };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            listener.get(), RunningScene());
    }

    // This reference keeps the sprite alive while it is out of the scene.
    engine::RefPtr<DragDropSprite> sprite_;
    int touchesBehind_ = 0;
};

TEST_F(DragDropSpriteTest, ArrowKeysNudgeByOnePixelAndLogThePosition) {
    const struct {
        KeyCode key;
        Vec2 step;
    } cases[] = {{KeyCode::LEFT_ARROW, {-1.f, 0.f}}, {KeyCode::RIGHT_ARROW, {1.f, 0.f}},
                 {KeyCode::UP_ARROW, {0.f, 1.f}},    {KeyCode::DOWN_ARROW, {0.f, -1.f}},
                 {KeyCode::ENTER, {0.f, 0.f}},       {KeyCode::BACK, {0.f, 0.f}}};
    for (const auto& c : cases) {
        const Vec2 before = sprite_->getPosition();
        // Without clearing, a line from an earlier key could satisfy the check: ENTER expects the
        // same position that DOWN_ARROW has just logged.
        engine::Log::clearRecent();
        PressKey(c.key);
        // ENTER and BACK move nothing, yet the unchanged position must still be logged.
        EXPECT_EQ(sprite_->getPosition(), before + c.step) << static_cast<int>(c.key);
        char expected[64];
        std::snprintf(expected, sizeof expected, "%f, %f", sprite_->getPosition().x, sprite_->getPosition().y);
        EXPECT_TRUE(engine::Log::contains(expected)) << expected;
    }
    EXPECT_EQ(sprite_->GetKind(), 0);
}

TEST_F(DragDropSpriteTest, AHeldSpriteFollowsTheFingerAndIgnoresTheKeys) {
    engine::TouchInjector finger;
    finger.press(kStart + Vec2(10.f, 10.f));
    EXPECT_EQ(sprite_->getOpacity(), 180);
    EXPECT_FALSE(sprite_->IsKeyMovable());
    // The log gives the touch relative to the picture's lower left corner: 210 - 144 = 66 across
    // and 310 - 244 = 66 up.
    EXPECT_TRUE(engine::Log::contains("sprite began... x = 66.000000, y = 66.000000"));

    finger.drag(kStart + Vec2(-50.f, 90.f), 3);
    // The grip offset of (10, 10) is kept, so a finger at (150, 390) puts the centre at (140, 380)
    // instead of jumping under the finger.
    EXPECT_EQ(sprite_->getPosition(), kStart + Vec2(-60.f, 80.f));
    PressKey(KeyCode::LEFT_ARROW);
    EXPECT_EQ(sprite_->getPosition(), kStart + Vec2(-60.f, 80.f));

    finger.release();
    EXPECT_EQ(sprite_->getOpacity(), 255);
    EXPECT_TRUE(sprite_->IsKeyMovable());
    EXPECT_TRUE(engine::Log::contains("sprite onTouchesEnded.. 140.000000, 380.000000"));
    PressKey(KeyCode::LEFT_ARROW);
    EXPECT_EQ(sprite_->getPosition(), kStart + Vec2(-61.f, 80.f));
}

TEST_F(DragDropSpriteTest, ATouchThatMissesIsLeftToTheNodesBehind) {
    ListenBehind();
    engine::TouchInjector finger;
    // x = 257 is one pixel beyond the right edge at 256.
    finger.press(kStart + Vec2(57.f, 0.f));  // just right of the picture
    finger.drag(kStart + Vec2(100.f, 0.f));
    finger.release();
    EXPECT_EQ(touchesBehind_, 1);
    EXPECT_EQ(sprite_->getPosition(), kStart);
    EXPECT_EQ(sprite_->getOpacity(), 255);
    EXPECT_TRUE(sprite_->IsKeyMovable());

    finger.tap(kStart);  // a touch on the picture is swallowed
    EXPECT_EQ(touchesBehind_, 1);
}

TEST_F(DragDropSpriteTest, ListensOnlyWhileInTheScene) {
    sprite_->removeFromParent(false);
    PressKey(KeyCode::RIGHT_ARROW);
    engine::TouchInjector().tap(kStart);
    EXPECT_EQ(sprite_->getPosition(), kStart);
    EXPECT_EQ(sprite_->getOpacity(), 255);

    RunningScene()->addChild(sprite_.get());  // back again: one answer per key, not two
    // Had the listeners of the first stay survived the removal, this press would move the sprite
    // by two pixels.
    PressKey(KeyCode::RIGHT_ARROW);
    EXPECT_EQ(sprite_->getPosition(), kStart + Vec2(1.f, 0.f));
}

}  // namespace
