#pragma once
// The recurring pieces of the look: rounded buttons with a darker lip, popup boards, ribbons,
// gauges and pills. Pictures are drawn into boxes so callers choose their sizes.

#include <functional>
#include <string>

#include "tools/assetgen/art/Palette.h"
#include "tools/assetgen/art/Text.h"
#include "tools/assetgen/raster/Canvas.h"

namespace assetgen {

using IconPainter = std::function<void(Canvas&, const Box&)>;

// The button's face box inside its picture box (the lip and shadow take the space below).
Box buttonFace(const Box& box);
void drawButtonBody(Canvas& canvas, const Box& box, Tone tone, float radius);
// A button picture: body, optional icon on the left (or alone when the caption is empty) and a
// white caption outlined in the tone's dark colour.
Canvas captionButton(int width, int height, Tone tone, const std::string& caption, const IconPainter& icon = {});
// A square-ish button with a large icon above a small caption.
Canvas tileButton(int width, int height, Tone tone, const std::string& caption, const IconPainter& icon);
// A round icon button.
Canvas roundButton(int size, Tone tone, const IconPainter& icon);
// The same picture greyed and dimmed, for disabled states.
Canvas disabledCopy(Canvas picture);

// A popup board: soft shadow, coloured border and cream inside.
void drawBoard(Canvas& canvas, const Box& box, float radius, const Rgba& border = palette::kPanelBorder);
// A coloured band with a title across the top of a board; it widens about its centre, as far as
// the canvas allows, when the title needs more room at its full size.
void drawRibbon(Canvas& canvas, const Box& box, Tone tone, const std::string& title);
// A rounded inset well (darker cream) for grouping content on a board.
void drawWell(Canvas& canvas, const Box& box, float radius);
// Gauge track (dark, rounded) and gauge fill.
void drawGaugeTrack(Canvas& canvas, const Box& box);
void drawGaugeFill(Canvas& canvas, const Box& box, Tone tone);
// A small rounded label pill.
void drawPill(Canvas& canvas, const Box& box, const Rgba& fill, const std::string& text, const Rgba& textColour);
// The red tag over a present that is ready to take ("GET!" in the player's language).
Canvas readyTag(const std::string& text);

// Button caption style for a face of that height.
TextStyle captionStyle(float faceHeight, Tone tone);
// Title style: white with a thick dark outline.
TextStyle titleStyle(float size, const Rgba& outline);

}  // namespace assetgen
