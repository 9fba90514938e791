/*
 * Holds two tables from region name to painter: one for plain pictures and one for pictures with
 * words, whose painters also take a language code. The atlas writer asks hasAnimationRegion first,
 * then paints; it uses animationRegionHasWords to decide whether an animation needs an atlas per
 * language. A painter makes its own canvas, so the size given here is also the size the region
 * takes in the atlas page. Adding a region means adding one entry to one of the tables.
 */
#include "tools/assetgen/anim/AnimationRegions.h"

#include <functional>
#include <map>

#include "tools/assetgen/art/Icons.h"
#include "tools/assetgen/art/Widgets.h"
#include "tools/assetgen/data/words/PictureWords.h"

namespace assetgen {
namespace {

Canvas glow() {
    Canvas c(64, 64);
    c.fill(circle(c.centre(), 18.f), rgb(255, 255, 255, 255), 26.f);
    return c;
}

// Even with all 8 pixels of line outside the radius of 54, the ring reaches 62, inside the
// canvas's half width of 64.
Canvas ring() {
    Canvas c(128, 128);
    c.fill(circle(c.centre(), 54.f).outline(8.f), rgb(255, 255, 255), 3.f);
    return c;
}

// A thin four-pointed star, its points at radius 15 and its notches at 3, with a soft disc over
// the middle.
Canvas spark() {
    Canvas c(32, 32);
    c.fill(polygon(starPoints(c.centre(), 15.f, 3.f, 4)), rgb(255, 255, 255));
    c.fill(circle(c.centre(), 4.f), rgb(255, 255, 255), 3.f);
    return c;
}

// The gold of the big words and digits, from top to bottom, and its outline.
const Rgba kGold = rgb(255, 240, 140), kOrange = rgb(255, 160, 40), kBrown = rgb(110, 50, 0);

// The letter size follows the height alone: a 420 by 90 picture asks for 64.8. The text box is 4
// pixels smaller on each side, here 412 by 82, which keeps room for the outline.
Canvas word(const std::string& text, int width, int height, const Rgba& top, const Rgba& bottom, const Rgba& outline) {
    Canvas c(width, height);
    TextStyle style = titleStyle(height * 0.72f, outline);
    style.fill = top;
    style.fillBottom = bottom;
    drawText(c, text, c.box().grown(-4), style);
    return c;
}

// The painter gets a box 2 pixels inside each edge, so a 112 pixel icon is drawn 108 pixels wide.
Canvas icon(int size, const std::function<void(Canvas&, const Box&)>& paint) {
    Canvas c(size, size);
    paint(c, c.box().grown(-2));
    return c;
}

Canvas swirl() {
    Canvas c(96, 96);
    // Three arcs of 80 degrees start at 0, 120 and 240, leaving gaps of 40 degrees. Their radii
    // step down through 40, 36 and 32, which gives the turning look.
    for (int i = 0; i < 3; ++i) c.fill(arc(c.centre(), 40.f - i * 4.f, 5.f, i * 120.f, i * 120.f + 80.f), rgb(255, 255, 255), 2.f);
    return c;
}

Canvas bar() {
    Canvas c(64, 16);
    c.fill(capsule({8, 8}, {56, 8}, 12.f), rgb(255, 255, 255), 4.f);
    return c;
}

// The regions with words, painted in a language.
const std::map<std::string, std::function<Canvas(const std::string&)>>& wordRegions() {
    // Built on the first call and only read afterwards. C++ makes that first build safe between
    // threads, which matters because the atlases are painted by parallel tasks.
    static const std::map<std::string, std::function<Canvas(const std::string&)>> painters = {
        {"speed_text",
         [](const std::string& code) {
             return word(pictureWord("SPEED UP!", code), 420, 90, rgb(170, 240, 255), rgb(60, 170, 255),
                         rgb(10, 40, 90));
         }},
        {"danger_text",
         [](const std::string& code) {
             return word(pictureWord("DANGER!", code), 360, 84, rgb(255, 200, 200), rgb(255, 70, 80), rgb(90, 0, 10));
         }},
        {"hurry_text",
         [](const std::string& code) {
             return word(pictureWord("HURRY UP!", code), 380, 84, rgb(255, 230, 170), rgb(255, 130, 40),
                         rgb(90, 30, 0));
         }},
        {"bonus_text",
         [](const std::string& code) {
             return word(pictureWord("BALL BONUS!", code), 440, 86, kGold, kOrange, kBrown);
         }},
        {"plus_text",
         [](const std::string& code) {
             return word(pictureWord("+BALLS", code), 300, 84, rgb(200, 255, 200), rgb(80, 200, 90), rgb(10, 70, 20));
         }},
        {"clear_text",
         [](const std::string& code) { return word(pictureWord("CLEAR!", code), 420, 110, kGold, kOrange, kBrown); }},
        {"fail_text",
         [](const std::string& code) {
             return word(pictureWord("FAILED", code), 400, 104, rgb(220, 226, 240), rgb(130, 140, 170),
                         rgb(40, 40, 70));
         }},
        {"new_tag",
         [](const std::string& code) {
             // A small label in a pill instead of large outlined letters, so it does not go
             // through word().
             Canvas c(76, 34);
             drawPill(c, c.box().grown(-2), rgb(255, 80, 100), pictureWord("NEW", code), rgb(255, 255, 255));
             return c;
         }},
    };
    return painters;
}

// These painters take no language, so the digits and symbols come out the same in each language's
// atlas.
const std::map<std::string, std::function<Canvas()>>& regions() {
    static const std::map<std::string, std::function<Canvas()>> painters = {
        {"glow", glow},
        {"ring", ring},
        {"spark", spark},
        {"swirl", swirl},
        {"bar", bar},
        {"digit_3", [] { return word("3", 170, 190, kGold, kOrange, kBrown); }},
        {"digit_2", [] { return word("2", 170, 190, kGold, kOrange, kBrown); }},
        {"digit_1", [] { return word("1", 170, 190, kGold, kOrange, kBrown); }},
        {"star", [] { return icon(112, [](Canvas& c, const Box& b) { icons::star(c, b); }); }},
        {"bolt", [] { return icon(160, [](Canvas& c, const Box& b) { icons::bolt(c, b); }); }},
        {"undo", [] { return icon(140, [](Canvas& c, const Box& b) { icons::undoArrow(c, b, rgb(190, 150, 255)); }); }},
        {"heart", [] { return icon(44, [](Canvas& c, const Box& b) { icons::heart(c, b); }); }},
        {"plus", [] { return icon(40, [](Canvas& c, const Box& b) { icons::plus(c, b, rgb(120, 255, 140)); }); }},
        {"gift", [] { return icon(58, [](Canvas& c, const Box& b) { icons::gift(c, b); }); }},
        {"bomb", [] { return icon(130, [](Canvas& c, const Box& b) { icons::bomb(c, b); }); }},
        {"check", [] { return icon(72, [](Canvas& c, const Box& b) { icons::check(c, b, rgb(90, 220, 100)); }); }},
        {"chevron",
         [] { return icon(28, [](Canvas& c, const Box& b) { icons::chevron(c, b, icons::Direction::RIGHT); }); }},
    };
    return painters;
}

}  // namespace

// A name counts as known when either table has it, so a new entry needs no registration elsewhere
// in this file.
bool hasAnimationRegion(const std::string& name) { return regions().count(name) || wordRegions().count(name); }

bool animationRegionHasWords(const std::string& name) { return wordRegions().count(name) != 0; }

Canvas paintAnimationRegion(const std::string& name, const std::string& languageCode) {
    // The table with words is searched first, so a name put in both tables would get its worded
    // picture.
    if (auto worded = wordRegions().find(name); worded != wordRegions().end()) return worded->second(languageCode);
    auto found = regions().find(name);
    // An unknown name gives a default-made Canvas and no error, so callers that must notice it
    // have to ask hasAnimationRegion beforehand.
    return found != regions().end() ? found->second() : Canvas();
}

}  // namespace assetgen
