// The consent popup: its board, titles, the two text pictures and the buttons, the words in every
// language of the game (English in the popup's own sheet, the others in their words sheets).
#include <cmath>

#include "tools/assetgen/FrameNames.h"
#include "tools/assetgen/data/words/ConsentWords.h"

#include "tools/assetgen/art/Icons.h"
#include "tools/assetgen/art/SheetArt.h"
#include "tools/assetgen/art/Widgets.h"

namespace assetgen {
namespace {

// The size here is the upper limit that paragraph() starts from; it overwrites it with the fitted
// one.
TextStyle bodyStyle() {
    TextStyle style;
    style.size = 23.f;
    style.fill = palette::kInk;
    style.align = TextAlign::LEFT;
    return style;
}

// The longest languages come down from the body size to fit the well, never below 17 pixels.
Canvas paragraph(const char* text) {
    Canvas c(560, 250);
    drawWell(c, c.box(), 20.f);
    const Box textBox{20, 14, 540, 244};
    TextStyle style = bodyStyle();
    // Measured with the same box and style that draw the text, 520 x 230 inside the well; if the
    // two calls differed, the fitted size would no longer match what is drawn.
    style.size = paragraphSizeToFit(text, textBox, style, 17.f);
    drawParagraph(c, text, textBox, style);
    return c;
}

Canvas title(int width, const std::string& text) {
    Canvas c(width, 56);
    drawText(c, text, c.box().grown(-3), titleStyle(38.f, rgb(60, 40, 130)));
    return c;
}

Canvas learnMore(const std::string& words) {
    Canvas c(200, 44);
    TextStyle style;
    style.size = 24.f;
    style.fill = rgb(40, 110, 220);
    drawText(c, words, Box{4, 2, 196, 36}, style);
    // The underline has a fixed span, x 24 to 176, whatever the length of the words, and shares
    // their blue so that the two read as a link.
    c.fill(roundRect(Box{24, 36, 176, 38}, 1.f), rgb(40, 110, 220));
    return c;
}

Canvas spinner() {
    Canvas c(96, 96);
    for (int i = 0; i < 12; ++i) {
        float angle = i * 30.f * 3.14159265f / 180.f;
        // With y pointing down, (sin, -cos) puts spoke 0 at the top and runs clockwise in steps of
        // 30 degrees.
        Vec2 dir{std::sin(angle), -std::cos(angle)};
        // Opacity climbs from 60 at the first spoke to 255 at the last, which gives the trail. The
        // product comes before the integer division: spoke 5 gets 60 + 975 / 11 = 148, while 5 /
        // 11 alone would be 0.
        c.fill(capsule(c.centre() + dir * 24.f, c.centre() + dir * 40.f, 9.f), rgb(255, 255, 255, static_cast<int>(60 + 195 * i / 11)));
    }
    return c;
}

}  // namespace

// The painters run after this function has returned and hold the words by reference, so the object
// consentWordsFor returns must outlive the list.
FrameArtList consentWordsArt(const std::string& languageCode) {
    const ConsentWords& words = consentWordsFor(languageCode);
    const std::string suffix = languageSuffix(languageCode);
    // Holds the local suffix by reference, which works because it is called only while the list is
    // being built.
    auto named = [&suffix](const char* base) { return localisedFrameName(base, suffix); };
    return {
        {named("gdpr/title_gdpr"), [&words] { return title(400, words.consentTitle); }},
        {named("gdpr/title_notice"), [&words] { return title(300, words.noticeTitle); }},
        {named("gdpr/content_gdpr"), [&words] { return paragraph(words.consentText); }},
        {named("gdpr/content_notice"), [&words] { return paragraph(words.noticeText); }},
        {named("gdpr/learnmore"), [&words] { return learnMore(words.learnMore); }},
        {named("gdpr/bt_agree_a"), [&words] { return captionButton(420, 96, Tone::GREEN, words.agreeFirst); }},
        {named("gdpr/bt_agree_b"), [&words] { return captionButton(280, 96, Tone::GREEN, words.agree); }},
        {named("gdpr/bt_disagree"), [&words] { return captionButton(280, 96, Tone::GREY, words.disagree); }},
        {named("gdpr/bt_yes"), [&words] { return captionButton(280, 96, Tone::GREEN, words.yes); }},
        {named("gdpr/bt_no"), [&words] { return captionButton(280, 96, Tone::GREY, words.no); }},
    };
}

FrameArtList gdprSheetArt() {
    FrameArtList art = {
        {"gdpr/board.webp",
         [] {
             Canvas c(688, 700);
             drawBoard(c, c.box(), 36.f);
             return c;
         }},
        {"gdpr/loading.webp", spinner},
        {"gdpr/bt_close.webp",
         [] { return roundButton(64, Tone::GREY, [](Canvas& c, const Box& b) { icons::cross(c, b); }); }},
    };
    // The list is a temporary that lives until the loop ends, so its entries can be moved out
    // rather than copied.
    for (FrameArt& words : consentWordsArt(kEnglishCode)) art.push_back(std::move(words));
    return art;
}

}  // namespace assetgen
