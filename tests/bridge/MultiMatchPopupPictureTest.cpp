// What the matchmaking popup looks like: the player's side with flags rolling on the other while
// it waits, then both players once matched. Screenshots are kept with TANDRELLE_SCREENSHOT_DIR.

#include <gtest/gtest.h>

#include "PopupTestSupport.h"
#include "bridge/MultiMatchPopup.h"
#include "engine/base/Random.h"

namespace {

class MultiMatchPopupPictureTest : public game_testing::PopupTestFixture {
protected:
    std::vector<const char*> Sheets() const override {
        return {"pList/7_pop.plist", "pList/clipping.plist", "pList/flag.plist"};
    }

    // Where a point of the panel lies on the screen.
    engine::Vec2 OnScreen(const engine::Vec2& panelPoint) const {
        const engine::Size panel = FrameSize("maching_popup.webp");
        return engine::Vec2(359.f - panel.width / 2.f, 635.f - panel.height / 2.f) + panelPoint;
    }
};

TEST_F(MultiMatchPopupPictureTest, WaitingTheFlagsRollThenTheOpponentStands) {
    engine::Random::seed(5);
    auto popup = MultiMatchPopup::CreateLayer("kr|Minji", [] {});
    Open(popup.get());
    const engine::Vec2 reel = OnScreen({655.f, 100.f});
    const engine::Image before = Screenshot("match_waiting.png");
    RunFrames(6);  // the reel is half way through its slide
    const engine::Image rolling = Screenshot("match_waiting_rolling.png");
    EXPECT_FALSE(CloseTo(PixelAt(before, reel.x, reel.y + 15.f), PixelAt(rolling, reel.x, reel.y + 15.f), 0) &&
                 CloseTo(PixelAt(before, reel.x, reel.y - 15.f), PixelAt(rolling, reel.x, reel.y - 15.f), 0))
        << "the flags in the reel move";
    // Nothing of the reel spills out of its window.
    EXPECT_TRUE(CloseTo(PixelAt(before, reel.x, reel.y + 40.f), PixelAt(rolling, reel.x, reel.y + 40.f), 0));

    popup->OnSetData("kr|Minji|jp|Haru", 77);
    RunFrames(1);
    Screenshot("match_found.png");
    EXPECT_TRUE(ShowsFrame(popup.get(), "jp.webp"));
}

}  // namespace
