/*
 * Builds one line's glyph list by splitting the range into single-face runs, shaping them in order
 * and appending their glyphs, with one pen shared by all runs.
 */
#include "engine/text/TextShaper.h"

#include "engine/text/FontLibrary.h"
#include "engine/text/RunShaping.h"

namespace engine {

std::vector<LaidOutGlyph> TextShaper::shapeLine(const std::u32string& text, size_t begin, size_t end) const {
    FontLibrary* fonts = FontLibrary::getInstance();
    const auto runs = splitIntoFaceRuns<FontFace*>(
        text, begin, end, [&](char32_t codePoint) { return fonts->faceFor(primary_, codePoint); },
        [](FontFace* face, char32_t codePoint) { return face->hasGlyph(codePoint); });
    std::vector<LaidOutGlyph> glyphs;
    float pen = 0.f;
    for (const FaceRun<FontFace*>& run : runs) {
        // The shaped x is stored unchanged below, so it must already count from the line's start,
        // not the run's.
        for (const ShapedGlyph& shaped : shapeRun(run.face->shapingFont(pixelSize_), text, run.begin, run.end, pen)) {
            LaidOutGlyph glyph;
            glyph.cluster = shaped.cluster;
            // Clusters index the whole text: in a line with begin 10, the first character's
            // cluster is 10, not 0.
            glyph.codePoint = text[shaped.cluster];
            glyph.glyphIndex = shaped.glyphIndex;
            glyph.face = run.face;
            glyph.x = shaped.x;
            glyph.y = shaped.y;
            glyph.advance = shaped.advance;
            glyphs.push_back(glyph);
        }
    }
    return glyphs;
}

}  // namespace engine
