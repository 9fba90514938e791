// Cost of the play scene's physics frames against Box2D alone, headless and without drawing, on
// the generated assets:
//  (1) one frame of flight (Director::mainLoop) with 100 balls bouncing above a board whose rows
//      1 to 8 are full of blocks, against one b2World::Step of the same world;
//  (2) one aiming frame (the guide line traced with the preview ball, setting off, so the line
//      runs through the blocks to the top wall) against the same number of world steps of the
//      preview ball's path, and against 200 raw steps.
// The balls never reach the floor (the blocks close the board below them), so every measured
// frame has its 100 balls in flight. Run with --benchmark_repetitions=5 for medians.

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

namespace {

constexpr int kStage = 2;
constexpr int kBalls = 100;
constexpr int kFullRows = 8;  // board rows 1 to 8
constexpr int kBlockCode = 10000 + 9999;  // normal blocks that outlast the run
constexpr float kBallSpeed = 50.f;
constexpr int kRawSteps = 200;

// A stage map of 13 rows (top row first) whose lowest rows are full, and no hard blocks.
std::string FullBoardMap() {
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

    bool Started() const { return game_ && game_->GetFlags().started && game_->GetBlockList({}).size() == 13u * kFullRows; }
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
        const engine::Vec2 launch = game_->GetAimState().launchPoint;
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
        preview->setPosition(game_->GetAimState().launchPoint);
        const float angle = game_->GetAimState().aimAngle;
        preview->getB2Body()->SetLinearVelocity(kBallSpeed * b2Vec2(std::cos(angle), std::sin(angle)));
    }

    void Step() { game_->GetWorld()->Step(0.01666667f, 5, 1); }

private:
    GameScene* game_;
    engine::TouchInjector finger_;
};

bool StartedOrSkip(benchmark::State& state, const PlayScene& play) {
    if (play.Started()) return true;
    state.SkipWithError("the play scene did not start on the full board");
    return false;
}

void BM_FlightFrame(benchmark::State& state) {
    PlayScene play;
    if (!StartedOrSkip(state, play)) return;
    play.ScatterVolley();
    for (int i = 0; i < 60; ++i) PlayScene::Frame();
    for (auto _ : state) PlayScene::Frame();
    state.counters["balls"] = static_cast<double>(play.Game().GetBallList().size());
}
BENCHMARK(BM_FlightFrame)->Unit(benchmark::kMicrosecond);

void BM_FlightWorldStep(benchmark::State& state) {
    PlayScene play;
    if (!StartedOrSkip(state, play)) return;
    play.ScatterVolley();
    for (int i = 0; i < 60; ++i) PlayScene::Frame();
    for (auto _ : state) play.Step();
    state.counters["balls"] = static_cast<double>(play.Game().GetBallList().size());
}
BENCHMARK(BM_FlightWorldStep)->Unit(benchmark::kMicrosecond);

void BM_AimingFrame(benchmark::State& state) {
    PlayScene play;
    if (!StartedOrSkip(state, play)) return;
    play.HoldAim();
    PlayScene::Frame();
    for (auto _ : state) PlayScene::Frame();
    state.counters["steps"] = play.AimingFrameSteps();
}
BENCHMARK(BM_AimingFrame)->Unit(benchmark::kMicrosecond);

// As many steps as the aiming frame takes, along the preview ball's path.
void BM_AimingWorldSteps(benchmark::State& state) {
    PlayScene play;
    if (!StartedOrSkip(state, play)) return;
    play.HoldAim();
    PlayScene::Frame();
    const int steps = play.AimingFrameSteps();
    for (auto _ : state) {
        play.ThrowPreviewBall();
        for (int i = 0; i < steps; ++i) play.Step();
    }
    state.counters["steps"] = steps;
}
BENCHMARK(BM_AimingWorldSteps)->Unit(benchmark::kMicrosecond);

void BM_Raw200Steps(benchmark::State& state) {
    PlayScene play;
    if (!StartedOrSkip(state, play)) return;
    play.HoldAim();
    PlayScene::Frame();
    for (auto _ : state) {
        play.ThrowPreviewBall();
        for (int i = 0; i < kRawSteps; ++i) play.Step();
    }
    state.counters["steps"] = kRawSteps;
}
BENCHMARK(BM_Raw200Steps)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
