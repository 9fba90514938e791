/*
 * Checks that fitWindowSize keeps the preferred size when the desktop has room and otherwise
 * scales it down in proportion.
 */
#include <gtest/gtest.h>

#include "engine/backend/sdl/SdlWindow.h"

namespace engine {
namespace {

TEST(WindowStartSize, KeepsThePreferredSizeWhenTheDesktopHasRoom) {
    EXPECT_EQ(fitWindowSize(Size(405.f, 720.f), Size(1920.f, 1080.f)), Size(405.f, 720.f));
    EXPECT_EQ(fitWindowSize(Size(405.f, 720.f), Size(720.f, 1280.f)), Size(405.f, 720.f));
}

TEST(WindowStartSize, ShrinksToNinetyPercentOfASmallDesktopKeepingItsShape) {
    Size size = fitWindowSize(Size(405.f, 720.f), Size(1366.f, 700.f));
    // 90% of 700 is 630, which makes the width about 354; the tolerance below allows for rounding.
    EXPECT_EQ(size.height, 630.f);
    EXPECT_NEAR(size.width / size.height, 405.f / 720.f, 0.01f);
}

}  // namespace
}  // namespace engine
