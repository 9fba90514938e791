// Cost of one main-menu frame while the stage list scrolls, against one play-scene frame with
// 100 balls in flight (the flight bench's frame), in the same run, headless and without drawing.
// The list scrolls from the bottom row to the top one and back, half a row (149 units) a frame,
// so a new row view comes into sight every other frame; "rowViews" counts the row views built
// (reused ones count once) and "onScreen" the rows in view. Run with --benchmark_repetitions=5
// for medians.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "FlightBenchScene.h"
#include "menus/ListItemDelegate.h"
#include "menus/MainScene.h"

namespace {

using flight_bench::PlayScene;

constexpr float kScrollPerFrame = 149.f;

void BM_FlightFrame100Balls(benchmark::State& state) {
    PlayScene play;
    if (!flight_bench::StartedOrSkip(state, play)) return;
    play.ScatterVolley();
    for (int i = 0; i < 60; ++i) PlayScene::Frame();
    for (auto _ : state) PlayScene::Frame();
    state.counters["balls"] = static_cast<double>(play.Game().GetBallList().size());
}
BENCHMARK(BM_FlightFrame100Balls)->Unit(benchmark::kMicrosecond);

// The list's offset runs from 0 (bottom row) to its minimum (top row) and back, over and over.
class ScrollPath {
public:
    explicit ScrollPath(float top) : top_(top) {}
    float Next() {
        offset_ += direction_ * kScrollPerFrame;
        if (offset_ <= top_ || offset_ >= 0.f) {
            offset_ = std::clamp(offset_, top_, 0.f);
            direction_ = -direction_;
        }
        return offset_;
    }

private:
    float top_;
    float offset_ = 0.f;
    float direction_ = -1.f;
};

void BM_StageListScrollFrame(benchmark::State& state) {
    PlayScene engineAndManagers;  // the same fresh engine and managers; its play scene is replaced
    engine::RefPtr<engine::Scene> scene = MainScene::createScene();
    engine::Director::getInstance()->replaceScene(scene.get());
    auto* menu = dynamic_cast<MainScene*>(scene->getChildren().front().get());
    PlayScene::Frame();
    engine::TableView* table = menu->GetStageTable();
    ScrollPath path(table->getMinContainerOffset().y);
    size_t onScreen = 0;
    for (auto _ : state) {
        table->setContentOffset({0.f, path.Next()});
        PlayScene::Frame();
        onScreen = std::max(onScreen, table->getVisibleCellCount());
    }
    state.counters["rowViews"] = menu->GetListItemDelegate()->GetBuiltRowViewCount();
    state.counters["onScreen"] = static_cast<double>(onScreen);
    state.counters["rows"] = static_cast<double>(MainManager::GetInstance()->GetStageSize() / 10);
}
BENCHMARK(BM_StageListScrollFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
