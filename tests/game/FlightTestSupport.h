#pragma once
// Shared set-up of the aiming, flight, contact and refresh tests: the play scene of a stage whose
// map holds no blocks (the tests place their own), run past its start countdown; frames, world
// steps and balls put exactly where a test needs them.

#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/events/TouchInjector.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace game_testing {

inline constexpr float kFrameSeconds = 1.f / 60.f;
inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kBallSpeed = 50.f;  // metres per second
inline constexpr float kDesignPerMetre = 32.f;

class PlaySceneFixture : public GameSceneFixture {
protected:
    static constexpr int kStage = 2;  // not the first stage, which shows the finger hint

    void SetUp() override {
        GameSceneFixture::SetUp();
        engine::Random::seed(11);
        WriteHardBlockList({{}});
        // The control bar's picture gives the bar its size.
        auto bar = engine::SpriteFrame::create(nullptr, engine::Rect(0.f, 0.f, 371.f, 40.f));
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(bar.get(), "bottom_controllbar.webp");
    }

    // The scene of an empty stage with this many balls per shot, after its countdown.
    GameScene& StartEmptyStage(int ballCount) { return StartStage(ballCount, {}); }
    // The same with blocks from the map: (map row, column, code), map row 0 is board row 13.
    GameScene& StartStage(int ballCount, const std::vector<MapCell>& cells) {
        WriteStageMap(kStage, ballCount, MapRows(13, cells));
        RunScene(GameMode::Stage, kStage);
        EXPECT_TRUE(
            RunUntil([this] { return Scene().GetPhaseState().Started() && Scene().GetPhaseState().Ready(); }, 300))
            << "the game did not start";
        return Scene();
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoop(kFrameSeconds);
    }

    static bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int frame = 0; frame < maxFrames && !done(); ++frame) Frames(1);
        return done();
    }

    // Frames with every launched ball kept high above the floor, so the shot goes on.
    void FramesInFlight(int count) {
        for (int i = 0; i < count; ++i) {
            for (engine::PhysicsSprite* ball : scene_->GetBallList())
                if (GameScene::GetBallStatus(ball)->groupSize > 0 && ball->getPositionY() < 500.f)
                    ball->setPosition(ball->getPositionX(), 700.f);
            Frames(1);
        }
    }

    // A finger put down on the board and lifted at the same point: aims there and fires.
    static void Fire(const engine::Vec2& target) {
        engine::TouchInjector finger;
        finger.press(target);
        finger.release(target);
    }

    // The world alone, one game step, without the rest of the frame.
    void StepWorld(int steps = 1) {
        for (int i = 0; i < steps; ++i) Scene().GetWorld()->Step(kFrameSeconds, 5, 1);
    }

    // A block placed and given its appearance, as the next frame would.
    engine::PhysicsSprite* PlaceBlock(int x, int y, int code) {
        EXPECT_TRUE(Scene().SetBlock(Cell(x, y), code));
        Scene().Refresh_BlockList();
        return Scene().GetBlock(Cell(x, y));
    }
    BlockStatus* MutableStatusAt(int x, int y) { return GameScene::GetBlockStatus(Scene().GetBlock(Cell(x, y))); }

    // Puts a ball at a design position moving at the launch speed in a direction (radians).
    static void Throw(engine::PhysicsSprite* ball, const engine::Vec2& position, float angle) {
        ball->setPosition(position);
        ball->getB2Body()->SetLinearVelocity(kBallSpeed * b2Vec2(std::cos(angle), std::sin(angle)));
    }
    static engine::Vec2 CentreOf(int x, int y) { return GameScene::GetBlockPos(Cell(x, y)) + engine::Vec2(27.f, 27.f); }

    engine::PhysicsSprite* Ball(int id) { return Scene().GetBall(id, false); }
    BallStatus* BallRecord(int id) { return GameScene::GetBallStatus(Ball(id)); }

    int CountEffects(int tag) const {
        int count = 0;
        for (const auto& child : scene_->GetLayers().effectLayer->getChildren()) count += child->getTag() == tag;
        return count;
    }
};

}  // namespace game_testing
