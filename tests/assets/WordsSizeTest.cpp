// Words on pictures keep their size: a caption wraps before it shrinks, a ribbon widens for its
// title, and no language's picture draws its words much smaller than the English one does.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tools/assetgen/TextSizes.h"
#include "tools/assetgen/art/Text.h"
#include "tools/assetgen/art/Widgets.h"
#include "tools/assetgen/raster/Fonts.h"

namespace {

using namespace assetgen;

// The lowest share of the size a picture asks for, and of the English picture's size, that any
// language's words are drawn at.
constexpr float kLeastOfAskedSize = 0.5f;
constexpr float kLeastOfEnglishSize = 0.6f;

DrawnWords DrawnOnce(const std::function<void(Canvas&)>& draw, int width, int height) {
    Canvas canvas(width, height);
    DrawnTexts drawn;
    draw(canvas);
    EXPECT_EQ(drawn.drawn().size(), 1u);
    return drawn.drawn().empty() ? DrawnWords{} : drawn.drawn().front();
}

TEST(WordsSize, TheDrawingFunctionsReportTheSizeAndLinesTheyDrew) {
    ASSERT_TRUE(Fonts::shared().ready());
    TextStyle style;
    style.size = 30.f;
    const DrawnWords fits = DrawnOnce([&](Canvas& c) { drawText(c, "OK", c.box(), style); }, 200, 60);
    EXPECT_FLOAT_EQ(fits.drawnSize, 30.f);
    EXPECT_EQ(fits.lines, 1);

    const DrawnWords shrunk =
        DrawnOnce([&](Canvas& c) { drawText(c, "A MUCH LONGER TITLE", c.box(), style); }, 120, 60);
    EXPECT_LT(shrunk.drawnSize, 30.f);
    EXPECT_FLOAT_EQ(shrunk.askedSize, 30.f);

    // Two words in a tall narrow box: two lines at a larger size than one line could have.
    const DrawnWords wrapped = DrawnOnce([&](Canvas& c) { drawCaption(c, "MAIN MENU", c.box(), style); }, 110, 90);
    EXPECT_EQ(wrapped.lines, 2);
    EXPECT_GT(wrapped.drawnSize, shrunk.drawnSize);
}

TEST(WordsSize, ARibbonWidensForItsTitleAsFarAsItsCanvasAllows) {
    ASSERT_TRUE(Fonts::shared().ready());
    const std::string title = "RECHERCHE D'UN ADVERSAIRE";
    auto ribbonOf = [&title](const Box& box, int canvasWidth) {
        return DrawnOnce([&](Canvas& c) { drawRibbon(c, box, Tone::BLUE, title); }, canvasWidth, 70);
    };
    // The size the ribbon's height allows, in a ribbon as wide as the canvas.
    const DrawnWords wide = ribbonOf(Box{0, 2, 1000, 62}, 1000);
    EXPECT_FLOAT_EQ(ribbonOf(Box{450, 2, 550, 62}, 1000).drawnSize, wide.drawnSize);
    // With no room beside it the ribbon keeps its box, and the title shrinks to fit inside.
    EXPECT_LT(ribbonOf(Box{0, 2, 100, 62}, 100).drawnSize, wide.drawnSize * 0.5f);
}

TEST(WordsSize, NoLanguageDrawsAPicturesWordsMuchSmallerThanEnglish) {
    ASSERT_TRUE(Fonts::shared().ready());
    const std::vector<WordsSize> sizes = wordsSizes();
    EXPECT_GE(sizes.size(), 1000u) << "every worded picture in 15 languages";
    for (const WordsSize& size : sizes) {
        const std::string where = size.picture + " in " + size.languageCode + ": \"" + size.text + "\"";
        EXPECT_GE(size.toAsked(), kLeastOfAskedSize) << where << " drawn at " << size.drawnSize;
        EXPECT_GE(size.toEnglish(), kLeastOfEnglishSize)
            << where << " drawn at " << size.drawnSize << ", English at " << size.englishSize;
    }
}

}  // namespace
