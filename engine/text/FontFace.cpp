/*
 * Wraps one FreeType face to measure characters, render glyphs and supply a HarfBuzz font for
 * shaping. The face has a single current pixel size shared by these uses, so methods that take a
 * size call useSize() before reading sized data. It also has a single glyph slot that the next
 * load overwrites, so results are copied out at once.
 */
#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>

#include <algorithm>

namespace engine {
namespace {

// FreeType gives these distances in 26.6 fixed point, 64 units to a pixel: 672 becomes 10.5.
float fromFixed26(FT_Pos value) { return static_cast<float>(value) / 64.f; }

}  // namespace

std::unique_ptr<FontFace> FontFace::load(FT_LibraryRec_* library, std::vector<uint8_t> bytes,
                                         const std::string& name) {
    if (!library || bytes.empty()) return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face) != 0) return nullptr;
    // FT_Get_Char_Index looks characters up through the charmap chosen here, which makes its
    // argument a Unicode code point.
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    return std::unique_ptr<FontFace>(new FontFace(face, std::move(bytes), name));
}

// Moving the vector keeps its heap buffer, so the memory FreeType was given stays valid.
FontFace::FontFace(FT_FaceRec_* face, std::vector<uint8_t> bytes, std::string name)
    : face_(face), bytes_(std::move(bytes)), name_(std::move(name)) {}

FontFace::~FontFace() {
    // The HarfBuzz font holds its own reference to the face and is released first. bytes_ is
    // destroyed only after this body, so the font data outlasts FT_Done_Face.
    if (shapingFont_) hb_font_destroy(shapingFont_);
    FT_Done_Face(face_);
}

void FontFace::useSize(int pixelSize) {
    if (pixelSize == currentSize_) return;
    // A width of 0 tells FreeType to use the height for both.
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(std::max(1, pixelSize)));
    currentSize_ = pixelSize;
}

uint32_t FontFace::glyphIndex(char32_t codePoint) const { return FT_Get_Char_Index(face_, codePoint); }

FontLineMetrics FontFace::lineMetrics(int pixelSize) {
    useSize(pixelSize);
    const FT_Size_Metrics& metrics = face_->size->metrics;
    // FreeType's descender is negative below the baseline, so the sign is turned: -256 becomes 4
    // pixels.
    return {fromFixed26(metrics.ascender), -fromFixed26(metrics.descender), fromFixed26(metrics.height)};
}

float FontFace::advance(char32_t codePoint, int pixelSize) {
    uint64_t key = (static_cast<uint64_t>(pixelSize) << 32) | codePoint;
    auto cached = advances_.find(key);
    if (cached != advances_.end()) return cached->second;
    useSize(pixelSize);
    float advance = 0.f;
    // A character that fails to load is cached with advance 0 and not tried again.
    if (FT_Load_Char(face_, codePoint, FT_LOAD_DEFAULT) == 0) advance = fromFixed26(face_->glyph->advance.x);
    advances_[key] = advance;
    return advance;
}

float FontFace::kerning(char32_t left, char32_t right, int pixelSize) {
    if (!FT_HAS_KERNING(face_)) return 0.f;
    useSize(pixelSize);
    FT_Vector delta{};
    FT_Get_Kerning(face_, FT_Get_Char_Index(face_, left), FT_Get_Char_Index(face_, right), FT_KERNING_DEFAULT,
                   &delta);
    return fromFixed26(delta.x);
}

hb_font_t* FontFace::shapingFont(int pixelSize) {
    useSize(pixelSize);
    if (!shapingFont_) {
        shapingFont_ = hb_ft_font_create_referenced(face_);
        hb_ft_font_set_load_flags(shapingFont_, FT_LOAD_DEFAULT);
    } else if (shapingSize_ != pixelSize) {
        // HarfBuzz keeps a scale taken from the face and must be told when the size changes.
        // shapingSize_ is tracked apart from currentSize_ because another method may already have
        // set the face to this size, leaving useSize() nothing to do.
        hb_ft_font_changed(shapingFont_);
    }
    shapingSize_ = pixelSize;
    // Shape with the result before asking this face for another size, since both share the face's
    // size.
    return shapingFont_;
}

bool FontFace::renderGlyph(uint32_t glyphIndex, int pixelSize, GlyphBitmap& out) {
    useSize(pixelSize);
    if (FT_Load_Glyph(face_, glyphIndex, FT_LOAD_RENDER) != 0) return false;
    const FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    // coverage holds one byte per pixel, so other pixel formats are refused. A bitmap without rows
    // passes whatever its mode.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && bitmap.rows > 0) return false;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.coverage.assign(static_cast<size_t>(out.width) * out.height, 0);
    for (int row = 0; row < out.height; ++row) {
        // pitch is the byte step between source rows and can exceed the width, so rows are packed
        // one by one: width 5 and pitch 8 read from 0, 8, 16 and write to 0, 5, 10.
        const unsigned char* source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        std::copy(source, source + out.width, out.coverage.begin() + static_cast<ptrdiff_t>(row) * out.width);
    }
    return true;
}

}  // namespace engine
