#pragma once
// The two steps of shaping a line that every text drawer shares, whatever its faces: cutting the
// line into runs that one face draws, and shaping one run with HarfBuzz.

#include <hb.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/SharedScript.h"

namespace engine {

template <typename Face>
struct FaceRun {
    Face face{};
    size_t begin = 0;
    size_t end = 0;
};

// text[begin, end) cut into runs of one face: `faceFor(codePoint)` picks a character's face; a
// character shared by scripts stays in the run before it when `hasGlyph(face, codePoint)`, so a
// word's spaces and marks are shaped with its letters.
template <typename Face, typename FaceFor, typename HasGlyph>
std::vector<FaceRun<Face>> splitIntoFaceRuns(const std::u32string& text, size_t begin, size_t end, FaceFor faceFor,
                                             HasGlyph hasGlyph) {
    std::vector<FaceRun<Face>> runs;
    for (size_t i = begin; i < end; ++i) {
        const char32_t codePoint = text[i];
        const bool joinsRun = !runs.empty() && sharedByScripts(codePoint) && hasGlyph(runs.back().face, codePoint);
        const Face face = joinsRun ? runs.back().face : faceFor(codePoint);
        if (!runs.empty() && runs.back().face == face)
            runs.back().end = i + 1;
        else
            runs.push_back({face, i, i + 1});
    }
    return runs;
}

struct ShapedGlyph {
    uint32_t glyphIndex = 0;  // in the run's face
    size_t cluster = 0;       // index in the text of the cluster's first code point
    float x = 0.f;            // pen position plus the glyph's offset
    float y = 0.f;            // offset above the baseline
    float advance = 0.f;      // pen movement after the glyph
};

// text[begin, end) shaped with `font`, the whole text given as context so that shaping at the
// run's edges sees its neighbours; `pen` moves on past the run.
std::vector<ShapedGlyph> shapeRun(hb_font_t* font, const std::u32string& text, size_t begin, size_t end, float& pen);

}  // namespace engine
