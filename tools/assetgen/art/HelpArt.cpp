// The help popup: the board, the text backing, the block-explanation rows, the page arrows and
// nine page pictures, each a small scene of the board showing one idea of the game.
#include <functional>

#include "tools/assetgen/FrameNames.h"
#include "tools/assetgen/art/Icons.h"
#include "tools/assetgen/art/SheetArt.h"
#include "tools/assetgen/art/Widgets.h"
#include "tools/assetgen/data/words/PictureWords.h"

namespace assetgen {
namespace {

constexpr int kPageWidth = 520;
constexpr int kPageHeight = 380;
// Twelve columns of 40 fill 480 of the page's 520, leaving a margin of 20 on both sides.
constexpr float kCell = 40.f;

// The ribbon spans x 194 to 494, so its centre, 344, is the middle of the 688 wide board; move
// both ends together.
Canvas helpBoard(const std::string& code) {
    Canvas c(688, 830);
    drawBoard(c, c.box(), 40.f);
    drawRibbon(c, Box{194, 22, 494, 86}, Tone::BLUE, pictureWord("HELP", code));
    return c;
}

Canvas textBacking() {
    Canvas c(560, 220);
    drawWell(c, c.box(), 24.f);
    return c;
}

Canvas explainRow() {
    Canvas c(640, 92);
    c.fill(roundRect(c.box().grown(-2), 20.f), rgb(255, 255, 255));
    c.stroke(roundRect(c.box().grown(-2), 20.f), 2.f, rgb(210, 200, 230));
    // The icon's tile: 72 square about (46, 46) leaves 10 free on the left, above and below in a
    // row 92 high.
    c.fill(roundRect(Box::centred({46, 46}, 72, 72), 16.f), rgb(236, 230, 248));
    return c;
}

// A mini board: night background, a few numbered blocks, the launcher ball at the bottom.
struct MiniBoard {
    Canvas c{kPageWidth, kPageHeight};
    // The middle of the page's width. A ball of the default size 20 ends at y 350 here, just above
    // the floor line at 352.
    Vec2 launcher{260, 340};

    MiniBoard() {
        c.fill(roundRect(c.box().grown(-2), 22.f), Paint::vertical(0, palette::kNightLight, kPageHeight, palette::kNight));
        c.fill(roundRect(Box{20, 352, 500, 355}, 1.f), rgb(255, 255, 255, 60));
    }
    // Blocks are 38 on a pitch of 40, so a gap of 2 stays between neighbours: cell(5, 3) runs from
    // (220, 140) to (258, 178).
    Box cell(float column, float row) const { return Box::sized(20 + column * kCell, 20 + row * kCell, kCell - 2, kCell - 2); }
    // A dark rim first, then the face inset by 2 over it. A count of 0 or less leaves the number
    // out but still draws the block.
    void block(float column, float row, int colour, int hp) {
        Box b = cell(column, row);
        c.fill(roundRect(b, 7.f), darker(blockColour(colour), 0.38f));
        c.fill(roundRect(b.grown(-2), 6.f), Paint::vertical(b.y0, lighter(blockColour(colour), 0.2f), b.y1, blockColour(colour)));
        if (hp > 0) drawText(c, std::to_string(hp), b.grown(-6), titleStyle(20.f, rgb(30, 24, 60)));
    }
    // Zeros are gaps that still use up a column, so a list needs at most twelve entries to stay on
    // the page. The colour follows from the count: 3 gives 1 + 21 % 9 = 4, and counts 1 to 9 get
    // nine different colours because 7 and 9 share no factor.
    void row(float y, std::initializer_list<int> hps) {
        float column = 0;
        for (int hp : hps) {
            if (hp > 0) block(column, y, 1 + (hp * 7) % 9, hp);
            ++column;
        }
    }
    void ball(Vec2 at, float size = 20.f) { icons::ball(c, Box::centred(at, size, size), palette::kWhite); }
    void dots(Vec2 from, Vec2 to, int count) {
        // Dividing by count + 1 keeps both end points free for a ball or a block. The float cast
        // matters, as integer division would give 0 for all the dots.
        for (int i = 1; i <= count; ++i) c.fill(circle(from + (to - from) * (i / float(count + 1)), 3.5f), rgb(255, 255, 255, 200));
    }
    void sign(const std::string& text, Vec2 centre, const Rgba& outline) {
        drawText(c, text, Box::centred(centre, 440, 60), titleStyle(36.f, outline));
    }
};

Canvas aimPage() {
    MiniBoard m;
    m.row(0, {3, 0, 5, 2, 0, 7, 4, 0, 1, 6, 0, 2});
    m.row(1, {0, 4, 0, 0, 8, 0, 0, 3, 0, 0, 5, 0});
    // The first of nine dots lands a tenth of the way, at (276, 316). The line ends at y 100, just
    // under the second row, whose blocks stop at 98.
    m.dots(m.launcher, {420, 100}, 9);
    m.ball(m.launcher);
    icons::hand(m.c, Box::centred({300, 300}, 80, 80));
    return m.c;
}

Canvas hitPage() {
    MiniBoard m;
    m.row(2, {0, 0, 0, 0, 9, 9, 9, 0, 0, 0, 0, 0});
    // Hangs directly below the middle one of the three nines, which fill columns 4 to 6.
    m.block(5, 3, 4, 2);
    for (int i = 0; i < 4; ++i) m.ball({180.f + i * 40, 250.f - i * 30}, 16.f);
    m.sign("-1", {330, 150}, rgb(160, 30, 50));
    return m.c;
}

Canvas descendPage(const std::string& code) {
    MiniBoard m;
    m.row(3, {2, 0, 3, 0, 0, 4, 0, 0, 2, 0, 5, 0});
    m.row(4, {0, 6, 0, 0, 7, 0, 0, 3, 0, 0, 0, 1});
    for (float x : {120.f, 260.f, 400.f}) icons::chevron(m.c, Box::centred({x, 300}, 40, 30), icons::Direction::DOWN, rgb(255, 220, 80));
    // Painted over the pale floor line from the constructor, which runs from y 352 to 355, so the
    // floor itself turns red.
    m.c.fill(roundRect(Box{20, 346, 500, 356}, 4.f), rgb(240, 60, 70, 200));
    m.sign(pictureWord("DANGER", code), {260, 60}, rgb(160, 30, 50));
    return m.c;
}

// The layout shared by the item pages: the button is painted on a canvas of its own, copied to the
// lower left, and named by the sign beside it in the tone's dark shade. The icon sits 5 above the
// button's middle.
Canvas itemPage(const std::function<void(Canvas&, const Box&)>& icon, Tone tone, const std::string& text) {
    MiniBoard m;
    m.row(1, {5, 8, 0, 6, 9, 0, 7, 0, 4, 8, 6, 0});
    Canvas button(110, 110);
    drawButtonBody(button, button.box(), tone, 50.f);
    icon(button, Box::centred({55, 50}, 64, 64));
    m.c.draw(button, 40, 200);
    m.sign(text, {340, 260}, toneColours(tone).dark);
    return m.c;
}

Canvas thunderPage() {
    Canvas c = itemPage([](Canvas& c, const Box& b) { icons::bolt(c, b); }, Tone::PURPLE, "x 0.65");
    // A second, larger bolt goes on after the page is finished, so it lies over the blocks of row
    // 1.
    icons::bolt(c, Box::centred({300, 70}, 90, 90));
    return c;
}

Canvas extraBallsPage(const std::string& code) {
    Canvas c =
        itemPage([](Canvas& c, const Box& b) { icons::extraBalls(c, b); }, Tone::TEAL, pictureWord("+ BALLS", code));
    // A 3 x 3 grid: i % 3 picks the column and the integer i / 3 the row, so the balls run from
    // (230, 150) to (310, 210).
    for (int i = 0; i < 9; ++i) icons::ball(c, Box::centred({230.f + (i % 3) * 40, 150.f + (i / 3) * 30}, 18, 18), palette::kWhite);
    return c;
}

Canvas undoPage(const std::string& code) {
    return itemPage([](Canvas& c, const Box& b) { icons::undoArrow(c, b); }, Tone::PURPLE, pictureWord("UNDO", code));
}

Canvas dropPage(const std::string& code) {
    MiniBoard m;
    m.row(0, {4, 0, 6, 0, 3, 0, 0, 5, 0, 2, 0, 7});
    // Odd balls sit 60 lower than even ones, which makes the zigzag.
    for (int i = 0; i < 6; ++i) m.ball({100.f + i * 60, 120.f + (i % 2) * 60}, 16.f);
    for (float x : {160.f, 280.f, 400.f}) icons::chevron(m.c, Box::centred({x, 260}, 36, 26), icons::Direction::DOWN, palette::kWhite);
    m.sign(pictureWord("END SHOT", code), {260, 320}, rgb(150, 70, 10));
    return m.c;
}

Canvas starsPage(const std::string& code) {
    MiniBoard m;
    // The fill is 300 of the track's 420, so it ends at x 350. The stars stand at x 50, 302 and
    // 470, hence two lit and one empty below; change the width and the i < 2 test together.
    Canvas track(420, 30), fill(300, 30);
    drawGaugeTrack(track, track.box());
    drawGaugeFill(fill, fill.box(), Tone::YELLOW);
    m.c.draw(track, 50, 170);
    m.c.draw(fill, 50, 170);
    for (int i = 0; i < 3; ++i) {
        Box star = Box::centred({50.f + 420 * (i == 0 ? 0.f : i == 1 ? 0.6f : 1.f), 165}, 50, 50);
        if (i < 2) icons::star(m.c, star);
        else icons::emptyStar(m.c, star);
    }
    m.sign(pictureWord("SCORE", code), {260, 90}, rgb(150, 90, 10));
    return m.c;
}

Canvas shopPage() {
    MiniBoard m;
    for (int i = 0; i < 5; ++i) {
        // One colour per ball: the loop's count must not exceed this list. The balls also grow by
        // 6 a step, from 50 to 74.
        static const Rgba colours[] = {rgb(255, 255, 255), rgb(255, 220, 90), rgb(255, 150, 60), rgb(255, 90, 120), rgb(190, 120, 255)};
        icons::ball(m.c, Box::centred({80.f + i * 90, 150}, 50.f + i * 6, 50.f + i * 6), colours[i]);
    }
    icons::ruby(m.c, Box::centred({200, 270}, 60, 60));
    drawText(m.c, "300", Box{240, 245, 360, 295}, titleStyle(40.f, rgb(130, 30, 60)));
    return m.c;
}

}  // namespace

// The page pictures with words; the others (aiming, hits, thunder, the shop) carry numbers only.
WordedArtList helpWordedArt() {
    // Pairs a picture base with a painter that takes a language code. Pages 3, 5, 6, 7 and 8 are
    // here and 1, 2, 4 and 9 in helpSheetArt, so a page that gains or loses words has to change
    // lists.
    return {{"help_pop", helpBoard},     {helpPageBase(3), descendPage}, {helpPageBase(5), extraBallsPage},
            {helpPageBase(6), undoPage}, {helpPageBase(7), dropPage},    {helpPageBase(8), starsPage}};
}

FrameArtList helpSheetArt() {
    FrameArtList frames = {
        {"help_in.webp", textBacking},
        {"help_explain.webp", explainRow},
        {"arrow.webp",
         [] {
             Canvas c(60, 70);
             // The larger dark arrow goes first and shows around the yellow one as its outline. It
             // is 64 wide on a canvas of 60, so its box runs 2 past both sides.
             icons::arrow(c, Box{-2, 10, 62, 70}, icons::Direction::DOWN, rgb(80, 50, 10));
             icons::arrow(c, Box{4, 12, 56, 64}, icons::Direction::DOWN, rgb(255, 210, 60));
             return c;
         }},
        {"righton.webp",
         [] {
             return roundButton(80, Tone::ORANGE,
                                [](Canvas& c, const Box& b) { icons::chevron(c, b, icons::Direction::RIGHT); });
         }},
    };
    // These painters take no language code, so they are listed by page number and named by
    // helpPageFrameName.
    const std::pair<int, std::function<Canvas()>> numberedPages[] = {
        {1, aimPage}, {2, hitPage}, {4, thunderPage}, {9, shopPage}};
    for (const auto& [page, paint] : numberedPages) frames.push_back({helpPageFrameName(page), paint});
    for (FrameArt& frame : inLanguage(helpWordedArt(), kEnglishCode)) frames.push_back(std::move(frame));
    return frames;
}

}  // namespace assetgen
