#pragma once
// The play scene of the flight benches: a fresh engine and fresh managers on a temporary data
// folder, a stage whose board rows 1 to 8 are full of blocks that outlast the run, and 100 balls
// that can be scattered over the free rows above them, so that every frame has its 100 balls
// in flight.

#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>

#include "PlaySceneSetup.h"
#include "core/MainManager.h"
#include "engine/base/Random.h"
#include "engine/events/TouchInjector.h"
#include "engine/sprites/PhysicsSprite.h"
#include "game/GameScene.h"

namespace flight_bench {

constexpr int kStage = 2;
constexpr int kBalls = 100;
constexpr int kFullRows = 8;  // board rows 1 to 8
constexpr int kBlockCode = 10000 + 9999;  // normal blocks that outlast the run
constexpr float kBallSpeed = 50.f;
constexpr int kRawSteps = 200;

// A stage map of 13 rows (top row first) whose lowest rows are full, and no hard blocks.
inline std::string FullBoardMap() {
    std::ostringstream kinds, hitPoints;
    for (int fileRow = 0; fileRow < kBoardRows - 2; ++fileRow) {
        const bool full = fileRow >= kBoardRows - 2 - kFullRows;
        for (int column = 0; column < kBoardColumns; ++column) {
            const char* separator = fileRow == 0 && column == 0 ? "" : ",";
            kinds << separator << (full ? kBlockCode / 10000 : 0);
            hitPoints << separator << (full ? kBlockCode % 10000 : 0);
        }
    }
    std::ostringstream map;
    map << "{\"ballCount\":" << kBalls << ",\"hardBlockIndex\":0,\"blockKindList\":[" << kinds.str()
        << "],\"blockHpList\":[" << hitPoints.str() << "]}";
    return map.str();
}

// The play scene of the full board running past its start countdown.
class PlayScene : public bench_play::PlaySceneSetup {
public:
    PlayScene()
        : PlaySceneSetup(kStage, {{"mapData/mapData_N2.txt", FullBoardMap()},
                                  {"mapData/hardBlockList.txt", "{\"blockHardList\":[[]]}"}}),
          game_(&PlaySceneSetup::Game()) {}

    bool Started() const {
        return game_ && game_->GetPhaseState().Started() && game_->GetBlockList({}).size() == 13u * kFullRows;
    }
    static void Frame() { bench_play::Frame(); }

    // A shot of 100 balls spread over the free rows above the blocks, in random directions. The
    // shot's total is then set to 0, so the launcher leaves them where they are.
    void ScatterVolley() {
        game_->SetBallData(kBalls, -1.f);
        game_->ShotBall();
        game_->SetBallData(0, -1.f);
        for (engine::PhysicsSprite* ball : game_->GetBallList()) {
            GameScene::GetBallStatus(ball)->groupSize = 1;
            ball->setPosition(engine::Random::floatInRange(40.f, 680.f), engine::Random::floatInRange(700.f, 960.f));
            const float angle = engine::Random::floatInRange(0.f, 2.f * std::numbers::pi_v<float>);
            ball->getB2Body()->SetLinearVelocity(kBallSpeed * b2Vec2(std::cos(angle), std::sin(angle)));
        }
    }

    // The guide-line setting off and a finger held straight above the launcher.
    void HoldAim() {
        MainManager::GetInstance()->SetGuideLine(0);
        const engine::Vec2 launch = game_->GetAimState().LaunchPoint();
        finger_.press(launch.x + 1.f, 900.f);
    }

    // The world steps the aiming frame takes: one per visible dot, one that ends the trace, and
    // the frame's own step.
    int AimingFrameSteps() const {
        int dots = 0;
        for (const auto& dot : game_->GetLayers().guideLayer->getChildren()) dots += dot->isVisible();
        return dots + 2;
    }

    // The preview ball put back at the launch point with the aim's velocity, as the trace starts.
    void ThrowPreviewBall() {
        engine::PhysicsSprite* preview = game_->GetBall(0, true);
        *GameScene::GetBallStatus(preview) = BallStatus{};
        preview->setPosition(game_->GetAimState().LaunchPoint());
        const float angle = game_->GetAimState().AimAngle();
        preview->getB2Body()->SetLinearVelocity(kBallSpeed * b2Vec2(std::cos(angle), std::sin(angle)));
    }

    void Step() { game_->GetWorld()->Step(0.01666667f, 5, 1); }

private:
    GameScene* game_;
    engine::TouchInjector finger_;
};

inline bool StartedOrSkip(benchmark::State& state, const PlayScene& play) {
    if (play.Started()) return true;
    state.SkipWithError("the play scene did not start on the full board");
    return false;
}

}  // namespace flight_bench
