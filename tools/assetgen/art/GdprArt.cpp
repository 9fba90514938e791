// The consent popup: its board, titles, the two text pictures and the buttons.
#include <cmath>

#include "tools/assetgen/art/Icons.h"
#include "tools/assetgen/art/SheetArt.h"
#include "tools/assetgen/art/Widgets.h"

namespace assetgen {
namespace {

// The pieces join into one string, so each but the last must end with a space or two words would
// run together.
constexpr const char* kConsentText =
    "We and our partners use device identifiers to show you ads that suit you, to measure how "
    "ads perform and to improve the game. You can agree now and change your choice at any time "
    "in the options menu.";
constexpr const char* kNoticeText =
    "Without your consent you will still see ads, but they will be less relevant to you. Your "
    "progress in the game is never shared.";

TextStyle bodyStyle() {
    TextStyle style;
    style.size = 23.f;
    style.fill = palette::kInk;
    style.align = TextAlign::LEFT;
    return style;
}

// Both texts share this panel size. Lines have 520 pixels to wrap in, and a longer text has to fit
// a height of 224.
Canvas paragraph(const char* text) {
    Canvas c(560, 250);
    drawWell(c, c.box(), 20.f);
    drawParagraph(c, text, Box{20, 16, 540, 240}, bodyStyle());
    return c;
}

Canvas title(int width, const std::string& text) {
    Canvas c(width, 56);
    drawText(c, text, c.box().grown(-3), titleStyle(38.f, rgb(60, 40, 130)));
    return c;
}

Canvas learnMore() {
    Canvas c(200, 44);
    TextStyle style;
    style.size = 24.f;
    style.fill = rgb(40, 110, 220);
    drawText(c, "Learn more", Box{4, 2, 196, 36}, style);
    // The underline is a bar of fixed length, 152 pixels centred on the canvas, so other words or
    // another text size need a new length.
    c.fill(roundRect(Box{24, 36, 176, 38}, 1.f), rgb(40, 110, 220));
    return c;
}

Canvas spinner() {
    Canvas c(96, 96);
    for (int i = 0; i < 12; ++i) {
        float angle = i * 30.f * 3.14159265f / 180.f;
        // With y growing downwards, angle zero points straight up and the spokes go round
        // clockwise, 30 degrees apart: spoke 3 points right.
        Vec2 dir{std::sin(angle), -std::cos(angle)};
        // Alpha climbs from 60 at the first spoke to 255 at the last, like the trail of a turning
        // wheel. Multiplying before the integer division keeps the steps even: spoke 5 gets 60 +
        // 975 / 11 = 148.
        c.fill(capsule(c.centre() + dir * 24.f, c.centre() + dir * 40.f, 9.f), rgb(255, 255, 255, static_cast<int>(60 + 195 * i / 11)));
    }
    return c;
}

}  // namespace

// Pairs each picture's name with the function that draws it, so nothing is painted until that
// function is called.
FrameArtList gdprSheetArt() {
    return {
        {"gdpr/board.webp", [] {
             Canvas c(688, 700);
             drawBoard(c, c.box(), 36.f);
             return c;
         }},
        {"gdpr/title_gdpr.webp", [] { return title(400, "Privacy & Ads"); }},
        {"gdpr/title_notice.webp", [] { return title(132, "Notice"); }},
        {"gdpr/content_gdpr.webp", [] { return paragraph(kConsentText); }},
        {"gdpr/content_notice.webp", [] { return paragraph(kNoticeText); }},
        {"gdpr/learnmore.webp", learnMore},
        {"gdpr/loading.webp", spinner},
        {"gdpr/bt_close.webp", [] { return roundButton(64, Tone::GREY, [](Canvas& c, const Box& b) { icons::cross(c, b); }); }},
        {"gdpr/bt_agree_a.webp", [] { return captionButton(420, 96, Tone::GREEN, "I Agree"); }},
        {"gdpr/bt_agree_b.webp", [] { return captionButton(280, 96, Tone::GREEN, "Agree"); }},
        {"gdpr/bt_disagree.webp", [] { return captionButton(280, 96, Tone::GREY, "Disagree"); }},
        {"gdpr/bt_yes.webp", [] { return captionButton(280, 96, Tone::GREEN, "Yes"); }},
        {"gdpr/bt_no.webp", [] { return captionButton(280, 96, Tone::GREY, "No"); }},
    };
}

}  // namespace assetgen
