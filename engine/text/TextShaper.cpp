#include "engine/text/TextShaper.h"

#include <hb.h>

#include <memory>

#include "engine/text/FontLibrary.h"
#include "engine/text/SharedScript.h"

namespace engine {
namespace {

float fromFixed26(hb_position_t value) { return static_cast<float>(value) / 64.f; }

using BufferPtr = std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)>;

}  // namespace

std::vector<TextShaper::Run> TextShaper::splitIntoRuns(const std::u32string& text, size_t begin, size_t end) const {
    std::vector<Run> runs;
    FontLibrary* fonts = FontLibrary::getInstance();
    for (size_t i = begin; i < end; ++i) {
        char32_t codePoint = text[i];
        bool joinsRun = !runs.empty() && sharedByScripts(codePoint) && runs.back().face->hasGlyph(codePoint);
        FontFace* face = joinsRun ? runs.back().face : fonts->faceFor(primary_, codePoint);
        if (!runs.empty() && runs.back().face == face) {
            runs.back().end = i + 1;
        } else {
            runs.push_back({face, i, i + 1});
        }
    }
    return runs;
}

void TextShaper::shapeRun(const std::u32string& text, const Run& run, float& pen,
                          std::vector<LaidOutGlyph>& out) const {
    BufferPtr buffer(hb_buffer_create(), &hb_buffer_destroy);
    // The whole text goes in as context so that shaping at a run's edges sees its neighbours.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(run.begin), static_cast<int>(run.end - run.begin));
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(run.face->shapingFont(pixelSize_), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    for (unsigned i = 0; i < count; ++i) {
        LaidOutGlyph glyph;
        glyph.cluster = infos[i].cluster;
        glyph.codePoint = text[glyph.cluster];
        glyph.glyphIndex = infos[i].codepoint;
        glyph.face = run.face;
        glyph.x = pen + fromFixed26(positions[i].x_offset);
        glyph.y = fromFixed26(positions[i].y_offset);
        glyph.advance = fromFixed26(positions[i].x_advance);
        pen += glyph.advance;
        out.push_back(glyph);
    }
}

std::vector<LaidOutGlyph> TextShaper::shapeLine(const std::u32string& text, size_t begin, size_t end) const {
    std::vector<LaidOutGlyph> glyphs;
    float pen = 0.f;
    for (const Run& run : splitIntoRuns(text, begin, end)) shapeRun(text, run, pen, glyphs);
    return glyphs;
}

}  // namespace engine
