#include <gtest/gtest.h>

#include <cmath>

#include "engine/backend/sdl/ExactFit.h"

namespace engine {
namespace {

struct WindowPoint {
    Size window;
    Vec2 pixel;
    Vec2 design;
};

class ExactFitMapping : public ::testing::TestWithParam<WindowPoint> {};

TEST_P(ExactFitMapping, MapsWindowPixelsToDesignAndBack) {
    ExactFit fit(Size(720.f, 1280.f), GetParam().window);
    EXPECT_TRUE(fit.outputToDesign(GetParam().pixel).fuzzyEquals(GetParam().design, 1e-3f));
    EXPECT_TRUE(fit.designToOutput(GetParam().design).fuzzyEquals(GetParam().pixel, 1e-3f));
}

INSTANTIATE_TEST_SUITE_P(Windows, ExactFitMapping,
                         ::testing::Values(
                             // The start window, 405 x 720, keeps the portrait shape.
                             WindowPoint{Size(405.f, 720.f), Vec2(0.f, 0.f), Vec2(0.f, 1280.f)},
                             WindowPoint{Size(405.f, 720.f), Vec2(405.f, 720.f), Vec2(720.f, 0.f)},
                             WindowPoint{Size(405.f, 720.f), Vec2(202.5f, 360.f), Vec2(360.f, 640.f)},
                             // A window resized to another shape stretches each axis on its own: no letterbox.
                             WindowPoint{Size(1000.f, 500.f), Vec2(500.f, 125.f), Vec2(360.f, 960.f)},
                             WindowPoint{Size(1000.f, 500.f), Vec2(100.f, 500.f), Vec2(72.f, 0.f)},
                             WindowPoint{Size(720.f, 1280.f), Vec2(10.f, 20.f), Vec2(10.f, 1260.f)}));

TEST(ExactFit, DesignRectanglesCoverThePixelsWhoseCentresAreInside) {
    ExactFit fit(Size(720.f, 1280.f), Size(360.f, 640.f));
    EXPECT_EQ(fit.designRectToPixels(Rect(100.f, 200.f, 300.f, 400.f)), (PixelRect{50, 340, 150, 200}));
    // Edges at 0.4 and 1.6 pixels take in the centres 0.5 and 1.5.
    EXPECT_EQ(fit.designRectToPixels(Rect(0.8f, 1276.8f, 2.4f, 2.4f)), (PixelRect{0, 0, 2, 2}));
    // Edges at 0.6 and 1.4 pixels lie between two centres: no pixel at all.
    EXPECT_TRUE(fit.designRectToPixels(Rect(1.2f, 1277.2f, 1.6f, 1.6f)).empty());
    EXPECT_TRUE(fit.designRectToPixels(Rect(10.f, 10.f, 0.f, 50.f)).empty());
}

TEST(ExactFit, AnOutputWithoutAreaStaysUsable) {
    ExactFit fit(Size(720.f, 1280.f), Size(0.f, 0.f));
    Vec2 design = fit.outputToDesign(Vec2(0.5f, 0.5f));
    EXPECT_TRUE(std::isfinite(design.x));
    EXPECT_TRUE(std::isfinite(design.y));
}

}  // namespace
}  // namespace engine
