// The main menu: title banners, the top and bottom bars with their buttons, the ruby, star and
// treasure counters, and the stage list's slots and connectors.
#include "tools/assetgen/FrameNames.h"
#include "tools/assetgen/art/Captions.h"
#include "tools/assetgen/art/Icons.h"
#include "tools/assetgen/art/SheetArt.h"
#include "tools/assetgen/art/Widgets.h"
#include "tools/assetgen/data/words/PictureWords.h"

namespace assetgen {
namespace {

// The game's name in big bouncy letters, with balls flying around it. The right end stays free
// for the exit button.
Canvas titleBanner(const std::string& suffix) {
    Canvas c(720, 158);
    // The text box stops at x = 600 and the rightmost ball, 24 wide around 612, ends at 624, so
    // the last 96 pixels stay empty.
    Box textBox{60, 18, 600, 140};
    TextStyle style = titleStyle(92.f, rgb(70, 40, 150));
    style.fill = rgb(255, 236, 120);
    style.fillBottom = rgb(255, 150, 50);
    style.outlineWidth = 9.f;
    style.shadow = rgb(20, 10, 60, 160);
    style.shadowOffset = {0.f, 7.f};
    drawText(c, captionFor("title", suffix), textBox, style);
    icons::ball(c, Box::centred({40, 46}, 30, 30), rgb(120, 210, 255));
    icons::ball(c, Box::centred({612, 34}, 24, 24), rgb(255, 120, 160));
    icons::ball(c, Box::centred({28, 118}, 20, 20), rgb(140, 230, 120));
    icons::star(c, Box::centred({598, 126}, 30, 30));
    return c;
}

// Shadow, body and highlight go on in that order. The shadow is the bar moved down 4, so it shows
// mainly under the lower edge at y = 100, and the canvas runs on to 108 to hold it.
Canvas topBar() {
    Canvas c(720, 108);
    Box bar{0, 8, 720, 100};
    c.fill(roundRect(bar.moved({0, 4}), 0.f), rgb(0, 0, 0, 70), 6.f);
    c.fill(roundRect(bar, 0.f), Paint::vertical(bar.y0, rgb(70, 64, 140, 235), bar.y1, rgb(44, 40, 96, 235)));
    c.fill(roundRect(Box{0, bar.y0, 720, bar.y0 + 3}, 0.f), rgb(255, 255, 255, 60));
    return c;
}

Canvas bottomBar() {
    Canvas c(720, 150);
    Box bar{0, 14, 720, 150};
    c.fill(roundRect(bar.moved({0, -4}), 0.f), rgb(0, 0, 0, 70), 6.f);
    // The body is drawn down to y = 190 although the canvas ends at 150. Its lower corners, with
    // radius 36, begin at 154 and fall outside, so only the top corners look round. The gradient
    // still ends at bar.y1 = 150, the visible edge.
    c.fill(roundRect(Box{0, 14, 720, 190}, 36.f), Paint::vertical(bar.y0, rgb(70, 64, 140), bar.y1, rgb(36, 32, 80)));
    c.fill(roundRect(Box{12, 14, 708, 17}, 2.f), rgb(255, 255, 255, 70));
    return c;
}

// A dark counter pill with an icon over its left end.
Canvas counter(int width, const IconPainter& icon) {
    Canvas c(width, 56);
    // The pill starts at x = 24 and the icon's box spans 0 to 52, so they overlap by 28. Radius 19
    // is half the pill's height of 38, which makes its ends fully round.
    Box pill{24, 10, static_cast<float>(width) - 4, 48};
    c.fill(roundRect(pill.moved({0, 2}), 19.f), rgb(0, 0, 0, 90), 3.f);
    c.fill(roundRect(pill, 19.f), rgb(32, 28, 70, 230));
    c.stroke(roundRect(pill, 19.f), 2.f, rgb(255, 255, 255, 60));
    icon(c, Box{0, 2, 52, 54});
    return c;
}

// The ready button is a bare yellow body; only the waiting one, in grey, carries a clock. Both
// have the same size, so one frame can replace the other in place.
Canvas treasureButton(bool ready) {
    Canvas c(66, 58);
    Tone tone = ready ? Tone::YELLOW : Tone::GREY;
    drawButtonBody(c, c.box(), tone, 16.f);
    if (!ready) icons::clock(c, Box::centred({33, 26}, 34, 34));
    return c;
}

// UP gets a tall canvas and every other direction a wide one. The three dots are symmetric about
// the centre, so only the chevron tells LEFT from RIGHT.
Canvas connector(icons::Direction direction) {
    bool vertical = direction == icons::Direction::UP;
    Canvas c(vertical ? 30 : 46, vertical ? 46 : 30);
    Vec2 centre = c.centre();
    for (int i = -1; i <= 1; ++i) {
        Vec2 offset = vertical ? Vec2(0, i * 13.f) : Vec2(i * 13.f, 0);
        c.fill(circle(centre + offset, 4.5f), rgb(255, 255, 255, 170));
    }
    // The chevron sits 19 from the centre, beyond the outer dot at 13. On the wide canvas the
    // centre is x = 23, so RIGHT puts it at 42 and LEFT at 4. UP subtracts because y grows
    // downwards.
    Box tip = vertical ? Box::centred(centre - Vec2(0, 19), 16, 10) : Box::centred(centre + Vec2(direction == icons::Direction::RIGHT ? 19.f : -19.f, 0), 10, 16);
    icons::chevron(c, tip, direction, rgb(255, 255, 255, 200));
    return c;
}

// A stage slot: a round badge; stars = -1 locked, 0 open, 1..3 cleared with that many stars.
Canvas stageSlot(int stars) {
    Canvas c(104, 104);
    Vec2 centre{52, 50};
    Tone tone = stars < 0 ? Tone::GREY : stars == 0 ? Tone::BLUE : Tone::ORANGE;
    ToneColours colours = toneColours(tone);
    c.fill(circle(centre + Vec2(0, 5), 42.f), colours.dark);
    // The gradient covers the disc's own height: centre 50 less and plus radius 42 gives 8 and 92.
    // Change these two numbers together with the centre or the radius.
    c.fill(circle(centre, 42.f), Paint::vertical(8, colours.light, 92, colours.base));
    c.fill(ellipse(centre - Vec2(0, 20), 28.f, 14.f), rgb(255, 255, 255, 50));
    c.stroke(circle(centre, 42.f), 3.f, stars > 0 ? palette::kGold : withAlpha(colours.dark, 0.8f));
    if (stars < 0) icons::lock(c, Box::centred({52, 80}, 24, 24));
    for (int i = 0; i < stars; ++i) {
        // Centres the row on x = 52 with stars 24 apart: one stands at 52, two at 40 and 64, three
        // at 28, 52 and 76. For -1 and 0 the loop does not run at all.
        float x = 52 + (i - (stars - 1) / 2.f) * 24.f;
        icons::star(c, Box::centred({x, 82}, 26, 26));
    }
    return c;
}

Canvas adRewardMain(const std::string& code) {
    Canvas c(300, 80);
    Box face = buttonFace(c.box());
    drawButtonBody(c, c.box(), Tone::GREEN, 24.f);
    icons::film(c, Box::centred({48, face.centre().y}, 54, 54));
    TextStyle style = captionStyle(face.height(), Tone::GREEN);
    // Replaces the size that captionStyle derived from the face height; the rest of that style is
    // kept.
    style.size = 40.f;
    drawCaption(c, pictureWord("FREE +30", code), Box{84, face.y0 + 6, 252, face.y1 - 6}, style);
    icons::ruby(c, Box::centred({272, face.centre().y}, 36, 36));
    return c;
}

// The text is captured by value because the painter is called after this function has returned.
IconPainter textIcon(const std::string& text) {
    return [text](Canvas& c, const Box& box) { drawText(c, text, box, titleStyle(box.height() * 0.7f, rgb(30, 100, 40))); };
}

IconPainter blocksIcon() {
    return [](Canvas& c, const Box& box) {
        // Two cells and the gap of 4 fill the box's width: for 60 the side is 28, and 28 + 4 + 28
        // = 60. The height is not consulted, so the box should be square. The cells take block
        // colours 2, 4, 6 and 8, row by row.
        float s = box.width() / 2 - 2;
        int colour = 2;
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column) {
                Box cell = Box::sized(box.x0 + column * (s + 4), box.y0 + row * (s + 4), s, s);
                c.fill(roundRect(cell, 5.f), darker(blockColour(colour), 0.35f));
                c.fill(roundRect(cell.grown(-2), 4.f), blockColour(colour));
                colour += 2;
            }
    };
}

}  // namespace

WordedArtList mainMenuWordedArt() {
    // Binds the look now and leaves the language for later: the inner function looks the word up
    // when it is given a code. It copies only the pointer to the English word, so pass string
    // literals, which live as long as the program.
    auto tile = [](Tone tone, const char* english, IconPainter icon) {
        return [=](const std::string& code) { return tileButton(128, 124, tone, pictureWord(english, code), icon); };
    };
    return {
        {"bottom_bt_shop", tile(Tone::ORANGE, "SHOP", [](Canvas& c, const Box& b) { icons::cart(c, b); })},
        {"bottom_bt_ball",
         tile(Tone::PINK, "BALLS", [](Canvas& c, const Box& b) { icons::ball(c, b, rgb(255, 255, 255)); })},
        {"bottom_bt_classic", tile(Tone::BLUE, "CLASSIC", blocksIcon())},
        {"bottom_bt_multi", tile(Tone::RED, "VERSUS", [](Canvas& c, const Box& b) { icons::people(c, b); })},
        {"bottom_bt_100balls", tile(Tone::GREEN, "BALLS", textIcon("100"))},
        {"ad_reward_main", adRewardMain},
        {"main_playtime_get", [](const std::string& code) { return readyTag(pictureWord("GET!", code)); }},
    };
}

FrameArtList mainMenuSheetArt() {
    FrameArtList frames = {
        {"exit.webp", [] { return roundButton(64, Tone::RED, [](Canvas& c, const Box& b) { icons::door(c, b); }); }},
        {"menu_common.webp", topBar},
        {"menu_mode.webp", bottomBar},
        {"menu_google.webp",
         [] { return roundButton(74, Tone::GREEN, [](Canvas& c, const Box& b) { icons::gamepad(c, b); }); }},
        {"menu_share.webp",
         [] { return roundButton(74, Tone::BLUE, [](Canvas& c, const Box& b) { icons::share(c, b); }); }},
        {"menu_more.webp",
         [] { return roundButton(74, Tone::PURPLE, [](Canvas& c, const Box& b) { icons::dots(c, b); }); }},
        {"menu_option.webp",
         [] { return roundButton(74, Tone::GREY, [](Canvas& c, const Box& b) { icons::gear(c, b); }); }},
        {"resources_ruby.webp", [] { return counter(230, [](Canvas& c, const Box& b) { icons::ruby(c, b); }); }},
        {"resources_star.webp", [] { return counter(222, [](Canvas& c, const Box& b) { icons::star(c, b); }); }},
        {"ruby_plus.webp",
         [] { return roundButton(40, Tone::GREEN, [](Canvas& c, const Box& b) { icons::plus(c, b); }); }},
        {"playtime_on.webp", [] { return treasureButton(true); }},
        {"playtime_off.webp", [] { return treasureButton(false); }},
        {"arrow_up.webp", [] { return connector(icons::Direction::UP); }},
        {"arrow_left.webp", [] { return connector(icons::Direction::LEFT); }},
        {"arrow_right.webp", [] { return connector(icons::Direction::RIGHT); }},
        {"stage_lock.webp", [] { return stageSlot(-1); }},
        {"stage_unlock.webp", [] { return stageSlot(0); }},
    };
    for (const char* suffix : {"kr", "jp", "en"}) {
        // The painter needs the suffix with its underscore, the file name adds its own: "kr" gives
        // "_kr" and "title_kr.webp". The string is captured by value because it dies at the end of
        // each pass.
        std::string variant = std::string("_") + suffix;
        frames.push_back({"title_" + std::string(suffix) + ".webp", [variant] { return titleBanner(variant); }});
    }
    // Frame numbers start at 0 but the fewest stars in a cleared slot is 1, hence the + 1: frame 0
    // shows one star.
    for (int stars = 0; stars < kStageClearFrames; ++stars)
        frames.push_back({stageClearFrameName(stars), [stars] { return stageSlot(stars + 1); }});
    for (FrameArt& frame : inLanguage(mainMenuWordedArt(), kEnglishCode)) frames.push_back(std::move(frame));
    return frames;
}

}  // namespace assetgen
