// The options and game-service slide menus: the panel and its labelled buttons in three
// languages.
#include <map>

#include "tools/assetgen/FrameNames.h"
#include "tools/assetgen/art/Captions.h"
#include "tools/assetgen/art/Icons.h"
#include "tools/assetgen/art/SheetArt.h"
#include "tools/assetgen/art/Widgets.h"
#include "tools/assetgen/data/words/PictureWords.h"

namespace assetgen {
namespace {

// Shared by each slide button here, the ID button included. idButton places its caption and field
// at fixed positions reaching x 408, so a smaller width needs those moved too.
constexpr int kButtonWidth = 420;
constexpr int kButtonHeight = 104;

// The panel is attached to the screen edge on its left; the options menu shows it mirrored.
Canvas slidePanel() {
    Canvas c(494, 1128);
    // Starting at -40 with a radius of 40 puts the left corners off the picture, so the left edge
    // is straight. The two layers below shrink box and radius by the same amount (4 and 36, 10 and
    // 30), so their corners also end at x 0.
    Box panel{-40, 0, 486, 1128};
    c.fill(roundRect(panel, 40.f), rgb(0, 0, 0, 100), 8.f);
    c.fill(roundRect(panel.grown(-4), 36.f), Paint::vertical(0, rgb(66, 60, 136, 245), 1128, rgb(34, 30, 80, 245)));
    c.stroke(roundRect(panel.grown(-10), 30.f), 3.f, rgb(255, 255, 255, 50));
    return c;
}

// The look that stays the same across languages; the caption is looked up separately for each
// suffix.
struct SlideButton {
    Tone tone;
    IconPainter icon;
};

// Built once, on the first call. Each "slide_" name in localisedFrameBases() needs an entry here,
// except "slide_reward", which idButton draws.
const std::map<std::string, SlideButton>& slideButtons() {
    using namespace icons;
    static const std::map<std::string, SlideButton> buttons = {
        {"slide_soundon", {Tone::GREEN, [](Canvas& c, const Box& b) { speaker(c, b, true); }}},
        {"slide_soundoff", {Tone::GREY, [](Canvas& c, const Box& b) { speaker(c, b, false); }}},
        {"slide_review", {Tone::YELLOW, [](Canvas& c, const Box& b) { star(c, b, palette::kWhite); }}},
        {"slide_help", {Tone::BLUE, [](Canvas& c, const Box& b) { question(c, b); }}},
        {"slide_share", {Tone::TEAL, [](Canvas& c, const Box& b) { share(c, b); }}},
        {"slide_signin", {Tone::GREEN, [](Canvas& c, const Box& b) { gamepad(c, b); }}},
        {"slide_signout", {Tone::RED, [](Canvas& c, const Box& b) { gamepad(c, b); }}},
        {"slide_multi", {Tone::RED, [](Canvas& c, const Box& b) { people(c, b); }}},
        {"slide_achieve", {Tone::ORANGE, [](Canvas& c, const Box& b) { medal(c, b); }}},
        {"slide_leader", {Tone::PURPLE, [](Canvas& c, const Box& b) { podium(c, b); }}},
    };
    return buttons;
}

Canvas slideButton(const std::string& base, const std::string& suffix) {
    // A name missing from the table makes at() throw std::out_of_range, so an added button stops
    // the drawing until it has a look.
    const SlideButton& look = slideButtons().at(base);
    return captionButton(kButtonWidth, kButtonHeight, look.tone, captionFor(base, suffix), look.icon);
}

// The ID button: a caption on top and a white field below, where the game writes the device id.
Canvas idButton(const std::string& suffix) {
    Canvas c(kButtonWidth, kButtonHeight);
    Box face = buttonFace(c.box());
    drawButtonBody(c, c.box(), Tone::PURPLE, 24.f);
    icons::gift(c, Box::centred({56, face.centre().y}, 62, 62));
    // At a height of 104 the lip takes 7 and the face runs from y 2 to 95. The caption then fills
    // y 8 to 46 and the field 55 to 87, so they don't touch.
    drawText(c, captionFor("slide_reward", suffix), Box{100, face.y0 + 6, 400, face.y0 + 44},
             captionStyle(face.height() * 0.75f, Tone::PURPLE));
    c.fill(roundRect(Box{164, face.y1 - 40, 408, face.y1 - 8}, 10.f), rgb(255, 255, 255, 235));
    return c;
}

}  // namespace

WordedArtList slideMenuWordedArt() {
    auto button = [](Tone tone, const char* english, IconPainter icon) {
        // Captures by copy, because the painter runs after this helper has returned.
        return [=](const std::string& code) {
            return captionButton(kButtonWidth, kButtonHeight, tone, pictureWord(english, code), icon);
        };
    };
    return {
        {"slide_connect", button(Tone::GREEN, "Connected", [](Canvas& c, const Box& b) { icons::link(c, b); })},
        {"slide_connect2", button(Tone::BLUE, "Connect", [](Canvas& c, const Box& b) { icons::link(c, b); })},
        {"bt_option_gdpr", button(Tone::GREY, "Privacy", [](Canvas& c, const Box& b) { icons::shield(c, b); })},
    };
}

WordedArtList slideMenuVariantArt() {
    WordedArtList buttons;
    for (const std::string& base : localisedFrameBases()) {
        // rfind from position 0 can match only at the start, so this keeps the names that begin
        // with "slide_".
        if (base.rfind("slide_", 0) != 0) continue;
        // The name is copied into the painter, which outlives the loop's reference.
        buttons.push_back({base, [base](const std::string& code) {
                               const std::string suffix = languageSuffix(code);
                               return base == "slide_reward" ? idButton(suffix) : slideButton(base, suffix);
                           }});
    }
    return buttons;
}

FrameArtList slideMenuSheetArt() {
    FrameArtList frames = {
        {"slide.webp", slidePanel},
    };
    for (FrameArt& frame : inLanguage(slideMenuWordedArt(), kEnglishCode)) frames.push_back(std::move(frame));
    // One frame for each pair of button and suffix. paint takes a language code and turns it back
    // into a suffix for the caption, so languageOfSuffix and languageSuffix must agree, or a frame
    // would carry another language's words.
    for (const WordedArt& button : slideMenuVariantArt())
        for (const std::string& suffix : languageSuffixes())
            frames.push_back({localisedFrameName(button.base, suffix),
                              [button, suffix] { return button.paint(languageOfSuffix(suffix)); }});
    return frames;
}

}  // namespace assetgen
