#pragma once
// Glyph drawing through FreeType. Latin, Cyrillic and Vietnamese come from DejaVu Sans Bold;
// characters it lacks fall back to Noto Sans Thai, Noto Sans Devanagari, Droid Sans Fallback
// (Japanese, Chinese) and WenQuanYi Micro Hei (Korean), in that order, so any language of the
// game can be written on a picture. One shared instance; its calls are serialised, so art can be drawn from many threads.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tools/assetgen/raster/AlphaMask.h"

namespace assetgen {

// A line of text as coverage, cropped to its ink.
struct TextMask {
    AlphaMask mask;
    float baseline = 0.f;  // distance from the mask's top to the baseline
    float advance = 0.f;   // pen advance of the whole line
};

// One glyph of the Latin face for bitmap fonts; offsets follow FreeType (left bearing, top above
// the baseline).
struct GlyphImage {
    AlphaMask mask;
    int left = 0;
    int top = 0;
    int advance = 0;
};

struct FontMetrics {
    int ascender = 0;  // above the baseline
    int descender = 0;  // below the baseline, positive
    int lineHeight = 0;
};

class Fonts {
public:
    static Fonts& shared();
    ~Fonts();

    // False when the Latin face could not be opened (nothing can be written then).
    bool ready() const;
    TextMask renderLine(const std::string& utf8, float pixelSize);
    // True when some face has a glyph for every character of the text.
    bool covers(const std::string& utf8);
    // Pen advance of a line, without drawing it.
    float measure(const std::string& utf8, float pixelSize);
    GlyphImage renderLatinGlyph(char32_t code, int pixelSize);
    FontMetrics latinMetrics(int pixelSize);
    // The regular weight of the Latin face, shipped to the game as its TTF font.
    static const char* regularLatinFontPath();

private:
    Fonts();
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::mutex mutex_;
};

}  // namespace assetgen
