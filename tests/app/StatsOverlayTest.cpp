// F3's on-screen figures: shown on the director's overlay, refreshed every half second of frames,
// and gone again on the second press.

#include <gtest/gtest.h>

#include "DemoScene.h"
#include "app/StatsOverlay.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"

namespace tandrelle {
namespace {

class StatsOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        engine::Director::reset();
        engine::Director::getInstance()->runWithScene(DemoScene::createScene());
    }
    void TearDown() override { engine::Director::reset(); }

    static engine::Label* shownLabel() {
        for (const engine::RefPtr<engine::Node>& child : engine::Director::getInstance()->getOverlayNode()->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child.get())) return label;
        return nullptr;
    }
};

TEST_F(StatsOverlayTest, ShowsTheStatsLinesAndHidesOnTheSecondToggle) {
    FrameStats stats;
    StatsOverlay overlay;
    overlay.refresh(stats);
    EXPECT_EQ(shownLabel(), nullptr);

    overlay.toggle();
    stats.add(0.001, 0.004);
    overlay.refresh(stats);
    ASSERT_NE(shownLabel(), nullptr);
    EXPECT_EQ(shownLabel()->getString(),
              "frames 1\nupdate median 1.000 ms p99 1.000 ms\ndraw median 4.000 ms p99 4.000 ms");

    stats.add(0.003, 0.004);
    overlay.refresh(stats);  // the next refresh waits half a second of frames
    EXPECT_EQ(shownLabel()->getString().rfind("frames 1\n", 0), 0u);
    for (int frame = 0; frame < 30; ++frame) overlay.refresh(stats);
    EXPECT_EQ(shownLabel()->getString().rfind("frames 2\n", 0), 0u);

    overlay.toggle();
    EXPECT_EQ(shownLabel(), nullptr);
}

}  // namespace
}  // namespace tandrelle
