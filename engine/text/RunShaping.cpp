/*
 * Shapes one run with HarfBuzz and converts its fixed-point positions to floats. The caller's pen
 * is read and advanced in place, so successive runs of a line must be shaped in drawing order with
 * the same pen.
 */
#include "engine/text/RunShaping.h"

#include <memory>

namespace engine {
namespace {

// Positions count in 64ths, so 96 becomes 1.5.
float fromFixed26(hb_position_t value) { return static_cast<float>(value) / 64.f; }

using BufferPtr = std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)>;

}  // namespace

std::vector<ShapedGlyph> shapeRun(hb_font_t* font, const std::u32string& text, size_t begin, size_t end, float& pen) {
    BufferPtr buffer(hb_buffer_create(), &hb_buffer_destroy);
    // Because the whole text is passed with an offset and length, cluster values index the whole
    // text and not the run.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(begin), static_cast<int>(end - begin));
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(font, buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        ShapedGlyph glyph;
        glyph.glyphIndex = infos[i].codepoint;
        glyph.cluster = infos[i].cluster;
        glyph.x = pen + fromFixed26(positions[i].x_offset);
        glyph.y = fromFixed26(positions[i].y_offset);
        glyph.advance = fromFixed26(positions[i].x_advance);
        pen += glyph.advance;
        glyphs.push_back(glyph);
    }
    return glyphs;
}

}  // namespace engine
