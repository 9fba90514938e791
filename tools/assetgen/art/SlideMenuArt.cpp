// The options and game-service slide menus: the panel and its labelled buttons in three
// languages.
#include <map>

#include "tools/assetgen/FrameNames.h"
#include "tools/assetgen/art/Captions.h"
#include "tools/assetgen/art/Icons.h"
#include "tools/assetgen/art/SheetArt.h"
#include "tools/assetgen/art/Widgets.h"

namespace assetgen {
namespace {

// At this size the lip is 7 pixels and the face runs from 2 to 418 across and 2 to 95 down. The ID
// button below places its parts by fixed x positions up to 408, so a change of width has to be
// carried over there by hand.
constexpr int kButtonWidth = 420;
constexpr int kButtonHeight = 104;

// The panel is attached to the screen edge on its left; the options menu shows it mirrored.
Canvas slidePanel() {
    // The panel starts left of the canvas so that its rounded left corners are cut off and the
    // edge stays straight. Each inset takes as much off the radius as off the side: at 4 pixels
    // in, the box starts at -36 with radius 36, so the curve still ends exactly at x = 0. Keep the
    // two in step when changing either. On the right, 8 pixels are left free for the shadow.
    Canvas c(494, 1128);
    Box panel{-40, 0, 486, 1128};
    c.fill(roundRect(panel, 40.f), rgb(0, 0, 0, 100), 8.f);
    c.fill(roundRect(panel.grown(-4), 36.f), Paint::vertical(0, rgb(66, 60, 136, 245), 1128, rgb(34, 30, 80, 245)));
    c.stroke(roundRect(panel.grown(-10), 30.f), 3.f, rgb(255, 255, 255, 50));
    return c;
}

struct SlideButton {
    Tone tone;
    IconPainter icon;
};

// Looks are keyed by frame base, without the language suffix, and the table is built once, on the
// first call. "slide_reward" has no entry because idButton paints it.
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
    // at() throws std::out_of_range for a base with no entry, so a new "slide_" base among the
    // localised frames also needs a row in the table above.
    const SlideButton& look = slideButtons().at(base);
    return captionButton(kButtonWidth, kButtonHeight, look.tone, captionFor(localisedCaption(base), suffix), look.icon);
}

// The ID button: a caption on top and a white field below, where the game writes the device id.
Canvas idButton(const std::string& suffix) {
    // The face spans y 2 to 95, which puts the caption at 8 to 46 and the white field at 55 to 87,
    // so the two never overlap. The gift ends at x = 87, ahead of the caption box at 100.
    Canvas c(kButtonWidth, kButtonHeight);
    Box face = buttonFace(c.box());
    drawButtonBody(c, c.box(), Tone::PURPLE, 24.f);
    icons::gift(c, Box::centred({56, face.centre().y}, 62, 62));
    drawText(c, captionFor(localisedCaption("slide_reward"), suffix), Box{100, face.y0 + 6, 400, face.y0 + 44},
             captionStyle(face.height() * 0.75f, Tone::PURPLE));
    c.fill(roundRect(Box{164, face.y1 - 40, 408, face.y1 - 8}, 10.f), rgb(255, 255, 255, 235));
    return c;
}

}  // namespace

FrameArtList slideMenuSheetArt() {
    // Each entry pairs a frame name with a function that paints it; no picture is drawn while the
    // list is being built.
    FrameArtList frames = {
        {"slide.webp", slidePanel},
        {"slide_connect.webp", [] { return captionButton(kButtonWidth, kButtonHeight, Tone::GREEN, "Connected", [](Canvas& c, const Box& b) { icons::link(c, b); }); }},
        {"slide_connect2.webp", [] { return captionButton(kButtonWidth, kButtonHeight, Tone::BLUE, "Connect", [](Canvas& c, const Box& b) { icons::link(c, b); }); }},
        {"bt_option_gdpr.webp", [] { return captionButton(kButtonWidth, kButtonHeight, Tone::GREY, "Privacy", [](Canvas& c, const Box& b) { icons::shield(c, b); }); }},
    };
    for (const std::string& base : localisedFrameBases()) {
        // rfind with position 0 can match only at the very start, which makes this a prefix test
        // that skips the bases of other sheets.
        if (base.rfind("slide_", 0) != 0) continue;
        // The painters capture base and suffix by value because they outlive this function along
        // with the returned list.
        for (const std::string& suffix : languageSuffixes())
            frames.push_back({localisedFrameName(base, suffix), [base, suffix] {
                                  return base == "slide_reward" ? idButton(suffix) : slideButton(base, suffix);
                              }});
    }
    return frames;
}

}  // namespace assetgen
