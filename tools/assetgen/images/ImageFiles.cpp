/*
 * Paints the game's full-screen backgrounds, the logo, the desktop icon and the terms pictures
 * from shapes and text, and saves each under its path in the output folder. A table pairs every
 * path with a painter that takes no arguments and returns a finished canvas. The painters run in
 * parallel, so each keeps its canvas and random generator to itself. Coordinates are picture
 * pixels counted down from the top.
 */
#include "tools/assetgen/images/ImageFiles.h"

#include <atomic>
#include <functional>
#include <vector>

#include "tools/assetgen/Output.h"
#include "tools/assetgen/Parallel.h"
#include "tools/assetgen/art/Icons.h"
#include "tools/assetgen/art/Palette.h"
#include "tools/assetgen/art/Widgets.h"
#include "tools/assetgen/SeededRandom.h"

namespace assetgen {
namespace {

constexpr int kScreenWidth = 720;
constexpr int kScreenHeight = 1280;
// A fixed seed makes the scattered stars and circles come out the same on each run; the menu uses
// the next number to get a different pattern.
constexpr uint64_t kSeed = 20240611;

// Design y (up from the bottom) to picture y (down from the top).
float pictureY(float designY) { return kScreenHeight - designY; }

void scatterStars(Canvas& c, SeededRandom& random, int count, const Box& area, float maxRadius) {
    for (int i = 0; i < count; ++i) {
        // The braces guarantee that x is drawn before y, so the sequence does not depend on the
        // compiler. Each star uses four numbers, and adding or reordering a draw shifts all the
        // stars after it.
        Vec2 p{random.uniform(area.x0, area.x1), random.uniform(area.y0, area.y1)};
        float r = random.uniform(0.6f, maxRadius);
        c.fill(circle(p, r), rgb(255, 255, 255, static_cast<int>(random.uniform(40, 160))), 1.5f);
    }
}

// The play scene: deep night with the board's cells faintly marked and the bottom line.
Canvas gameBackground() {
    Canvas c(kScreenWidth, kScreenHeight);
    c.fill(roundRect(c.box(), 0.f), Paint::vertical(0, rgb(40, 36, 92), kScreenHeight, rgb(18, 20, 48)));
    SeededRandom random(kSeed);
    scatterStars(c, random, 70, c.box(), 1.8f);
    // Thirteen cells of 54 make 702, which from x = 9 ends at 711, the right end of the bottom
    // line. The board's foot is at 1280 - 181 = 1099, and 15 rows reach up to 289.
    const float cell = 54.f, originX = 9.f, bottom = pictureY(181.f);
    for (int column = 0; column < 13; ++column)
        for (int row = 0; row < 15; ++row) {
            // Rows count upwards from the foot, hence row + 1 for the upper edge: row 0 covers
            // 1045 to 1099. Taking 3 off each side leaves 6 pixels between neighbours.
            Box box = Box::sized(originX + column * cell, bottom - (row + 1) * cell, cell, cell).grown(-3);
            c.fill(roundRect(box, 8.f), rgb(255, 255, 255, 9));
        }
    c.fill(roundRect(Box{9, bottom - 2, 711, bottom + 2}, 2.f), rgb(255, 255, 255, 90));
    return c;
}

// The main menu: a violet dusk with soft glowing circles and a scatter of stars.
Canvas menuBackground() {
    Canvas c(kScreenWidth, kScreenHeight);
    c.fill(roundRect(c.box(), 0.f), Paint::vertical(0, rgb(84, 64, 170), kScreenHeight, rgb(34, 120, 190)));
    // Circles and stars share this generator, so a change in the number of circles also moves the
    // stars.
    SeededRandom random(kSeed + 1);
    for (int i = 0; i < 14; ++i) {
        Vec2 p{random.uniform(0, kScreenWidth), random.uniform(0, kScreenHeight)};
        float r = random.uniform(40, 140);
        c.fill(circle(p, r), rgb(255, 255, 255, static_cast<int>(random.uniform(10, 26))), r * 0.5f);
    }
    scatterStars(c, random, 90, c.box(), 2.2f);
    return c;
}

// The maker's logo on white.
Canvas makerLogo() {
    Canvas c(kScreenWidth, kScreenHeight);
    c.fill(roundRect(c.box(), 0.f), palette::kWhite);
    Vec2 emblem{360, 560};
    // The gradient's ends match the circle, 560 - 70 = 490 and 560 + 70 = 630, and must follow if
    // the emblem moves.
    c.fill(circle(emblem, 70.f), Paint::vertical(490, rgb(120, 90, 230), 630, rgb(70, 50, 170)));
    c.fill(polygon({{318, 520}, {342, 520}, {360, 580}, {378, 520}, {402, 520}, {372, 606}, {348, 606}}), palette::kWhite);
    icons::ball(c, Box::centred({408, 508}, 34, 34), rgb(255, 190, 60));
    TextStyle style;
    style.size = 76.f;
    style.fill = rgb(62, 46, 150);
    drawText(c, "Vantorel", Box{160, 660, 560, 760}, style);
    return c;
}

// The desktop icon: a night tile with a row of blocks and a ball rising towards them.
Canvas desktopIcon() {
    Canvas c(256, 256);
    c.fill(roundRect(c.box().grown(-8), 48.f), Paint::vertical(8, rgb(84, 64, 170), 248, palette::kNight));
    // One colour per block; the blocks start at x = 44, 104 and 164, and at 52 wide leave gaps of
    // 8.
    const Rgba blocks[] = {rgb(120, 200, 235), palette::kRuby, palette::kGold};
    for (int i = 0; i < 3; ++i)
        c.fill(roundRect(Box::sized(44.f + i * 60.f, 56.f, 52.f, 52.f), 10.f), blocks[i]);
    c.fill(roundRect(Box{36, 204, 220, 208}, 2.f), rgb(255, 255, 255, 120));
    icons::ball(c, Box::centred({128, 168}, 44, 44), palette::kWhite);
    return c;
}

// The terms panel, stretched as a nine-slice to 720 x 540: corners fit in a third of each side.
Canvas termsPanel() {
    Canvas c(120, 120);
    // The corner curve ends 2 + 24 = 26 pixels in, well inside the 40 of a third, so stretching
    // does not bend it. The border below, inset 4 with radius 22, has the same corner centre.
    c.fill(roundRect(c.box().grown(-2), 24.f), palette::kWhite);
    c.stroke(roundRect(c.box().grown(-4), 22.f), 3.f, rgb(120, 100, 200));
    return c;
}

// The white box spans x 30 to 70, and the label begins at 86 to clear it. The label is Korean and
// states agreement with the text above.
Canvas termsCheckBox() {
    Canvas c(400, 70);
    c.fill(roundRect(c.box().grown(-2), 30.f), rgb(70, 70, 84));
    c.fill(roundRect(Box::centred({50, 35}, 40, 40), 8.f), palette::kWhite);
    c.stroke(roundRect(Box::centred({50, 35}, 40, 40), 8.f), 2.f, rgb(150, 150, 170));
    TextStyle style;
    style.size = 28.f;
    style.align = TextAlign::LEFT;
    drawText(c, "위 내용에 동의합니다", Box{86, 12, 390, 58}, style);
    return c;
}

// The tick is a picture of its own, 44 pixels against the 40 of the white box, so it can be shown
// or hidden separately.
Canvas termsCheckMark() {
    Canvas c(44, 44);
    icons::check(c, c.box(), rgb(40, 170, 70));
    return c;
}

// Holds the painter itself, not a canvas, so nothing is painted until a worker calls it.
struct ImageFile {
    const char* path;
    std::function<Canvas()> paint;
};

}  // namespace

bool writeImageFiles(const std::string& outDir) {
    const std::vector<ImageFile> files = {
        {"image/bg_game.webp", gameBackground},
        {"image/bg_main.webp", menuBackground},
        {"etc/CI_vantorel720x1280.webp", makerLogo},
        {"etc/tandrelle_icon.png", desktopIcon},
        {"res/agree/popup.png", termsPanel},
        {"res/agree/notice_check_00.png", termsCheckBox},
        {"res/agree/notice_check_01.png", termsCheckMark},
    };
    // Workers only ever set this to false, so their order does not matter, and one failed picture
    // does not stop the rest.
    std::atomic<bool> ok{true};
    parallelFor(files.size(), [&](size_t i) {
        if (!writePicture(joinPath(outDir, files[i].path), files[i].paint())) ok = false;
    });
    return ok;
}

}  // namespace assetgen
