/*
 * Builds buttons, boards, ribbons, gauges and pills by laying rounded rectangles over each other
 * from back to front, so the order of the fills decides what stays visible. Buttons take their
 * measures from buttonFace, which sets aside the strip for the lip; body, icon and caption are all
 * placed by that face and scale with it. The functions given a canvas paint over what it already
 * holds, while the button makers create a canvas and return it. Words go through drawText or
 * drawCaption, which shrink them to the box they are given.
 */
#include "tools/assetgen/art/Widgets.h"

#include <algorithm>

#include "tools/assetgen/raster/Fonts.h"

namespace assetgen {
namespace {

// A ribbon grown to fit its title keeps this far from the canvas's sides.
constexpr float kRibbonCanvasMargin = 2.f;

// 7% of the height, rounded, but at least 3 pixels: a height of 104 gives 7, and 32 gives 3.
float lipOf(const Box& box) { return std::max(3.f, std::round(box.height() * 0.07f)); }

}  // namespace

// Keeps 2 pixels free on each side and the lip below: a box from y 0 to 104 has its face from 2 to
// 95. Code that places things on a button should measure from here, not from the picture's box.
Box buttonFace(const Box& box) {
    float lip = lipOf(box);
    return {box.x0 + 2, box.y0 + 2, box.x1 - 2, box.y1 - 2 - lip};
}

void drawButtonBody(Canvas& canvas, const Box& box, Tone tone, float radius) {
    ToneColours colours = toneColours(tone);
    float lip = lipOf(box);
    Box face = buttonFace(box);
    // The face's shape moved down by the lip. The face is painted over it later, so only the strip
    // below shows.
    Box lipBox = face.moved({0.f, lip});
    canvas.fill(roundRect(lipBox.grown(1.f), radius + 1), rgb(0, 0, 0, 60), 3.f);
    canvas.fill(roundRect(lipBox, radius), colours.dark);
    canvas.fill(roundRect(face, radius), Paint::vertical(face.y0, colours.light, face.y1, colours.base));
    Box gloss{face.x0 + 4, face.y0 + 3, face.x1 - 4, face.y0 + face.height() * 0.45f};
    canvas.fill(roundRect(gloss, std::max(2.f, radius - 3)), rgb(255, 255, 255, 46));
    // Outlines face and lip as one shape, last, so that no fill covers the line.
    canvas.stroke(roundRect(face.united(lipBox), radius), 1.5f, withAlpha(colours.dark, 0.75f));
}

TextStyle captionStyle(float faceHeight, Tone tone) {
    TextStyle style;
    // Half the face's height: a face of 93 asks for 46.5, which the text functions shrink if the
    // box is too small. The outline and shadow offset scale too, with minimums that keep them
    // visible on small buttons.
    style.size = faceHeight * 0.5f;
    style.fill = palette::kWhite;
    style.outline = toneColours(tone).dark;
    style.outlineWidth = std::max(1.5f, faceHeight * 0.045f);
    style.shadow = rgb(0, 0, 0, 70);
    style.shadowOffset = {0.f, std::max(1.f, faceHeight * 0.03f)};
    return style;
}

TextStyle titleStyle(float size, const Rgba& outline) {
    TextStyle style;
    style.size = size;
    style.fill = palette::kWhite;
    style.outline = outline;
    style.outlineWidth = std::max(2.f, size * 0.09f);
    style.shadow = rgb(0, 0, 0, 80);
    style.shadowOffset = {0.f, std::max(2.f, size * 0.06f)};
    return style;
}

Canvas captionButton(int width, int height, Tone tone, const std::string& caption, const IconPainter& icon) {
    Canvas canvas(width, height);
    Box face = buttonFace(canvas.box());
    // Corners follow the face's height up to 26 pixels: a face of 93 would give 29.76 and gets 26.
    drawButtonBody(canvas, canvas.box(), tone, std::min(face.height() * 0.32f, 26.f));
    Box textBox = face.grown(-face.height() * 0.12f);
    // An empty IconPainter leaves the caption the whole face.
    if (icon) {
        float iconSize = face.height() * 0.72f;
        if (caption.empty()) {
            icon(canvas, Box::centred(face.centre(), iconSize, iconSize));
            return canvas;
        }
        Box iconBox = Box::sized(face.x0 + face.height() * 0.22f, face.centre().y - iconSize / 2, iconSize, iconSize);
        icon(canvas, iconBox);
        // The caption is centred in the room right of the icon, not on the whole face. For a 420
        // by 104 button the icon ends near x 89 and the caption's box starts near 97.
        textBox.x0 = iconBox.x1 + face.height() * 0.08f;
    }
    drawCaption(canvas, caption, textBox, captionStyle(face.height(), tone));
    return canvas;
}

// Unlike captionButton, this calls the icon unchecked, so it must not be empty.
Canvas tileButton(int width, int height, Tone tone, const std::string& caption, const IconPainter& icon) {
    Canvas canvas(width, height);
    Box face = buttonFace(canvas.box());
    drawButtonBody(canvas, canvas.box(), tone, face.width() * 0.22f);
    float captionHeight = face.height() * 0.26f;
    // The icon is sized to the space above the caption's strip, or to the face's width if that is
    // less.
    float iconSize = std::min(face.width(), face.height() - captionHeight) * 0.74f;
    Vec2 iconCentre{face.centre().x, face.y0 + (face.height() - captionHeight) / 2 + face.height() * 0.03f};
    icon(canvas, Box::centred(iconCentre, iconSize, iconSize));
    Box captionBox{face.x0 + 6, face.y1 - captionHeight - 4, face.x1 - 6, face.y1 - 4};
    // captionStyle halves the height it is given, so 1.6 asks for text at 0.8 of the strip: a face
    // 100 high has a strip of 26 and text of 20.8.
    TextStyle style = captionStyle(captionHeight * 1.6f, tone);
    drawText(canvas, caption, captionBox, style);
    return canvas;
}

Canvas roundButton(int size, Tone tone, const IconPainter& icon) {
    Canvas canvas(size, size);
    Box face = buttonFace(canvas.box());
    // Half the face's height is the largest radius it can take, which rounds the ends fully. The
    // icon must not be empty here either.
    drawButtonBody(canvas, canvas.box(), tone, face.height() / 2);
    float iconSize = face.height() * 0.62f;
    icon(canvas, Box::centred(face.centre(), iconSize, iconSize));
    return canvas;
}

// Takes the picture by value, so the caller's own copy keeps its colours.
Canvas disabledCopy(Canvas picture) {
    picture.desaturate(0.8f);
    return picture;
}

void drawBoard(Canvas& canvas, const Box& box, float radius, const Rgba& border) {
    // Between 4 and 10 pixels: a radius of 36 would give 10.8 and gets 10. The inner corners are
    // then tightened by 0.6 of that, to 30.
    float borderWidth = std::clamp(radius * 0.3f, 4.f, 10.f);
    canvas.fill(roundRect(box.grown(-4).moved({0, 5}), radius), rgb(0, 0, 0, 110), 9.f);
    Box outer = box.grown(-4);
    canvas.fill(roundRect(outer, radius), Paint::vertical(outer.y0, lighter(border, 0.15f), outer.y1, darker(border, 0.15f)));
    Box inner = outer.grown(-borderWidth);
    canvas.fill(roundRect(inner, radius - borderWidth * 0.6f),
                Paint::vertical(inner.y0, palette::kPanel, inner.y1, palette::kPanelShade));
    canvas.stroke(roundRect(inner, radius - borderWidth * 0.6f), 2.f, withAlpha(darker(border, 0.3f), 0.5f));
}

namespace {

// The ribbon's box widened about its centre until the title fits at its full size, as far as the
// canvas allows.
Box ribbonFitting(const Canvas& canvas, const Box& box, const std::string& title, const TextStyle& style) {
    // The same share of the height as drawRibbon's inset around the title; change both together,
    // or the width worked out here no longer matches the title's box.
    const float inset = box.height() * 0.14f;
    const float needed = Fonts::shared().measure(title, style.size) + 2 * (inset + style.outlineWidth);
    const float centre = box.centre().x;
    // The centre stays put, so the nearer side of the canvas limits the growth.
    const float room = std::min(centre, static_cast<float>(canvas.width()) - centre) - kRibbonCanvasMargin;
    // The ribbon never gets narrower than asked. The inner max keeps the upper bound from falling
    // below the lower one, which std::clamp requires. A ribbon from x 2 to 418 on a canvas of 420
    // has room 208 and half width 208, so it can't grow and a long title shrinks instead.
    const float half = std::clamp(needed / 2, box.width() / 2, std::max(room, box.width() / 2));
    return Box{centre - half, box.y0, centre + half, box.y1};
}

}  // namespace

void drawRibbon(Canvas& canvas, const Box& asked, Tone tone, const std::string& title) {
    ToneColours colours = toneColours(tone);
    // Only the width can change later, so the asked height already settles the title's size.
    const TextStyle style = titleStyle(asked.height() * 0.6f, colours.dark);
    const Box box = title.empty() ? asked : ribbonFitting(canvas, asked, title, style);
    float radius = box.height() * 0.3f;
    canvas.fill(roundRect(box.moved({0, 4}), radius), colours.dark);
    canvas.fill(roundRect(box, radius), Paint::vertical(box.y0, colours.light, box.y1, colours.base));
    canvas.fill(roundRect(Box{box.x0 + 6, box.y0 + 4, box.x1 - 6, box.y0 + box.height() * 0.42f}, radius * 0.6f),
                rgb(255, 255, 255, 50));
    if (!title.empty()) drawText(canvas, title, box.grown(-box.height() * 0.14f), style);
}

void drawWell(Canvas& canvas, const Box& box, float radius) {
    canvas.fill(roundRect(box, radius), rgb(226, 214, 196));
    // Starts 3 pixels lower, which leaves a darker strip along the top and makes the well look
    // sunk.
    canvas.fill(roundRect(Box{box.x0, box.y0 + 3, box.x1, box.y1}, radius), rgb(238, 229, 212));
}

void drawGaugeTrack(Canvas& canvas, const Box& box) {
    float radius = box.height() / 2;
    canvas.fill(roundRect(box, radius), rgb(34, 30, 64));
    canvas.fill(roundRect(Box{box.x0 + 2, box.y0 + 2, box.x1 - 2, box.y1 - 2}.moved({0, 1}), radius - 2), rgb(58, 54, 96));
}

void drawGaugeFill(Canvas& canvas, const Box& box, Tone tone) {
    ToneColours colours = toneColours(tone);
    // Given the same box as the track, the fill leaves a rim of 2 pixels around it.
    Box inner = box.grown(-2);
    float radius = inner.height() / 2;
    canvas.fill(roundRect(inner, radius), Paint::vertical(inner.y0, colours.light, inner.y1, colours.base));
    canvas.fill(roundRect(Box{inner.x0 + 4, inner.y0 + 2, inner.x1 - 4, inner.y0 + inner.height() * 0.4f}, radius * 0.5f),
                rgb(255, 255, 255, 90));
}

void drawPill(Canvas& canvas, const Box& box, const Rgba& fill, const std::string& text, const Rgba& textColour) {
    float radius = box.height() / 2;
    // A darker copy 2 pixels lower gives the pill its edge, so callers need that much room below
    // the box.
    canvas.fill(roundRect(box.moved({0, 2}), radius), darker(fill, 0.4f));
    canvas.fill(roundRect(box, radius), fill);
    TextStyle style;
    style.size = box.height() * 0.62f;
    style.fill = textColour;
    drawText(canvas, text, box.grown(-box.height() * 0.15f), style);
}

Canvas readyTag(const std::string& text) {
    Canvas c(76, 32);
    // The inset of 2 leaves just enough room for the pill's lower edge: the box ends at y 30 and
    // the darker copy at 32, the picture's height.
    drawPill(c, c.box().grown(-2), rgb(240, 60, 80), text, palette::kWhite);
    return c;
}

}  // namespace assetgen
