#pragma once
// How a label arranges its lines, whatever the font kind.

#include "engine/base/Geometry.h"
#include "engine/text/TextAlignment.h"

namespace engine {

struct TextBlockStyle {
    TextHAlignment hAlignment = TextHAlignment::LEFT;
    TextVAlignment vAlignment = TextVAlignment::TOP;
    Size dimensions;            // fixed box (lines wrap at its width); 0 in a direction = fit the text
    float maxLineWidth = 0.f;   // wrap width when no box width is set; 0 = no wrapping
    float lineHeight = 0.f;     // 0 = the font's own line height

    float wrapWidth() const { return dimensions.width > 0.f ? dimensions.width : maxLineWidth; }
};

// Distance from the box's top to the top of the first line.
inline float verticalOffset(const TextBlockStyle& style, float textHeight) {
    if (style.dimensions.height <= 0.f) return 0.f;
    float spare = style.dimensions.height - textHeight;
    switch (style.vAlignment) {
        case TextVAlignment::CENTER: return spare * 0.5f;
        case TextVAlignment::BOTTOM: return spare;
        case TextVAlignment::TOP: break;
    }
    return 0.f;
}

}  // namespace engine
