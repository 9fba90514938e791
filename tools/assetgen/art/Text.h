#pragma once
// Words on pictures: a line fitted into a box (shrunk until it fits), with an optional outline
// and drop shadow, and left-aligned wrapped paragraphs.

#include <string>
#include <vector>

#include "tools/assetgen/raster/Canvas.h"

namespace assetgen {

enum class TextAlign { CENTRE, LEFT };

struct TextStyle {
    float size = 32.f;  // largest pixel size; smaller when the box needs it
    Rgba fill = rgb(255, 255, 255);
    Rgba fillBottom = rgb(255, 255, 255, 0);  // when opaque, the fill fades to it downwards
    Rgba outline = rgb(0, 0, 0, 0);
    float outlineWidth = 0.f;
    Rgba shadow = rgb(0, 0, 0, 0);
    Vec2 shadowOffset{0.f, 2.f};
    TextAlign align = TextAlign::CENTRE;
};

// One line, its ink centred vertically in the box and aligned horizontally.
void drawText(Canvas& canvas, const std::string& text, const Box& box, const TextStyle& style);
// A caption: one line as drawText while it fits at 3/4 of style.size or more, else two lines
// split near the middle (at a space, or between CJK characters or Thai words), the same size each.
void drawCaption(Canvas& canvas, const std::string& text, const Box& box, const TextStyle& style);
// Words wrapped to the box width from its top; lines of style.size with the given spacing factor.
// Returns the height used.
float drawParagraph(Canvas& canvas, const std::string& text, const Box& box, const TextStyle& style,
                    float lineSpacing = 1.3f);
// The largest size from style.size down to minSize, in steps of one pixel, at which the wrapped
// paragraph fits the box's height (minSize when none does).
float paragraphSizeToFit(const std::string& text, const Box& box, const TextStyle& style, float minSize,
                         float lineSpacing = 1.3f);

// One text as a drawing function drew it: the size asked for and the size its lines were drawn
// at (smaller when the box made it shrink).
struct DrawnWords {
    std::string text;
    float askedSize = 0.f;
    float drawnSize = 0.f;
    int lines = 1;
};

// While one is alive, every text handed to the drawing functions above on its thread is collected
// as it was given (a caption that wraps counts once): the words checks read what a picture says
// and at what size.
class DrawnTexts {
public:
    DrawnTexts();
    ~DrawnTexts();
    DrawnTexts(const DrawnTexts&) = delete;
    DrawnTexts& operator=(const DrawnTexts&) = delete;

    std::vector<std::string> texts() const;
    const std::vector<DrawnWords>& drawn() const { return drawn_; }
    // Starts a record and returns its index, which drawnAt completes.
    size_t add(const std::string& text, float askedSize);
    void drawnAt(size_t index, float size, int lines);

private:
    std::vector<DrawnWords> drawn_;
    DrawnTexts* outer_;
};

}  // namespace assetgen
