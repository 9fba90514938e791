#pragma once
// One FreeType font face, loaded from a font file's bytes, measured and rasterised at a pixel
// size. Advances are cached per size because labels re-measure on every text change.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace engine {

// Vertical metrics of a face at one pixel size, in pixels.
struct FontLineMetrics {
    float ascender = 0.f;   // baseline to the top of the line
    float descender = 0.f;  // baseline to the bottom of the line (positive)
    float lineHeight = 0.f;
};

// A rasterised glyph: 8-bit coverage rows, placed relative to the pen on the baseline.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  // pen to the bitmap's left edge
    int top = 0;   // baseline up to the bitmap's top row
    std::vector<uint8_t> coverage;
};

class FontFace {
public:
    // Null when FreeType cannot read the bytes as a font.
    static std::unique_ptr<FontFace> load(FT_LibraryRec_* library, std::vector<uint8_t> bytes,
                                          const std::string& name);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& getName() const { return name_; }
    bool hasGlyph(char32_t codePoint) const { return glyphIndex(codePoint) != 0; }
    // The face's glyph for the code point when drawn alone; 0 when the face lacks it.
    uint32_t glyphIndex(char32_t codePoint) const;
    FontLineMetrics lineMetrics(int pixelSize);
    float advance(char32_t codePoint, int pixelSize);
    float kerning(char32_t left, char32_t right, int pixelSize);
    // False for a glyph the face cannot render; spaces give an empty bitmap and true.
    bool renderGlyph(uint32_t glyphIndex, int pixelSize, GlyphBitmap& out);
    // The face as HarfBuzz shapes with it, set to the pixel size; it reads metrics through
    // FreeType, so shaped advances match the rendered glyphs.
    hb_font_t* shapingFont(int pixelSize);

private:
    FontFace(FT_FaceRec_* face, std::vector<uint8_t> bytes, std::string name);
    void useSize(int pixelSize);

    FT_FaceRec_* face_;
    std::vector<uint8_t> bytes_;  // FreeType reads the font from this memory for the face's life
    std::string name_;
    int currentSize_ = 0;
    hb_font_t* shapingFont_ = nullptr;
    int shapingSize_ = 0;
    std::unordered_map<uint64_t, float> advances_;  // (size << 32 | code point) -> advance
};

}  // namespace engine
