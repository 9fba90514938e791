/*
 * Turns text into coverage masks with FreeType and HarfBuzz, using DejaVu Sans Bold first and
 * fallback faces for characters it lacks. For a line, layOut() splits the text into runs of one
 * face, has each shaped, and passes the drawn glyphs to renderLine(), which merges them into one
 * mask; measure() takes the same path without drawing. The faces carry a current size and a glyph
 * slot that calls overwrite, so the public calls that use them hold one mutex. If the Latin face
 * doesn't open, the list of faces stays empty and those calls return empty or zero results.
 */
#include "tools/assetgen/raster/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/base/Log.h"
#include "engine/text/RunShaping.h"
#include "engine/text/Utf8.h"
#include "tools/assetgen/raster/Color.h"

namespace assetgen {
namespace {

constexpr const char* kTag = "assetgen";
constexpr const char* kLatinBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Handed out as a path by regularLatinFontPath(), not opened here.
constexpr const char* kLatinRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Order matters: the first face that has a character draws it. Files that can't be opened are left
// out of the list.
const char* const kFallbacks[] = {
    "/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf",
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",  // Debian's Droid fallback lacks Hangul syllables
};

// Stroke growth of fallback glyphs, as a share of the pixel size.
constexpr float kFallbackEmbolden = 0.045f;

// top counts upward from the baseline, while the mask's rows count downward.
struct PlacedGlyph {
    AlphaMask mask;
    float x = 0.f;    // left edge relative to the line start
    float top = 0.f;  // top edge above the baseline
};

// Expects one grey byte per pixel, as the light render mode gives: 51 becomes 0.2. Rows are
// stepped by pitch, not width, because FreeType may pad them.
AlphaMask maskOf(const FT_Bitmap& bitmap) {
    AlphaMask mask(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) mask(x, y) = bitmap.buffer[y * bitmap.pitch + x] / 255.f;
    return mask;
}

}  // namespace

struct Fonts::Impl {
    FT_Library library = nullptr;
    std::vector<FT_Face> faces;  // the Latin face first, then the fallbacks that opened
    // Filled on a face's first use and kept until ~Fonts(), which destroys the entries.
    std::map<FT_Face, hb_font_t*> shapingFonts;

    FT_Face open(const char* path) {
        FT_Face face = nullptr;
        // Index 0 takes the first face of a collection such as the .ttc fallback.
        if (FT_New_Face(library, path, 0, &face) != 0) {
            engine::Log::debug(kTag, "font not found: %s", path);
            return nullptr;
        }
        return face;
    }

    // FreeType gives glyph index 0 for a character the face doesn't have.
    bool has(char32_t code) const {
        for (FT_Face face : faces)
            if (FT_Get_Char_Index(face, code) != 0) return true;
        return false;
    }

    // The first face that has the character, or the Latin face (it draws a missing-glyph box).
    FT_Face faceFor(char32_t code) const {
        for (FT_Face face : faces)
            if (FT_Get_Char_Index(face, code) != 0) return face;
        // front() needs a non-empty list, so callers check ready() before laying out text.
        return faces.front();
    }

    void setSize(FT_Face face, float pixelSize) const {
        // FreeType counts in 1/64 units, and at 72 dpi a point is a pixel: 20.5 pixels become
        // 1312. The width of 0 means the same as the height.
        FT_F26Dot6 size = static_cast<FT_F26Dot6>(std::lround(pixelSize * 64.f));
        FT_Set_Char_Size(face, 0, size, 72, 72);
    }

    // The face's HarfBuzz font at the face's current size.
    hb_font_t* shapingFont(FT_Face face) {
        auto known = shapingFonts.find(face);
        if (known == shapingFonts.end()) {
            hb_font_t* font = hb_ft_font_create_referenced(face);
            // The same light hinting as in drawGlyph(), so the spacing suits the shapes that are
            // drawn.
            hb_ft_font_set_load_flags(font, FT_LOAD_TARGET_LIGHT);
            known = shapingFonts.emplace(face, font).first;
        }
        // The cached font would keep the scale of an earlier call, so it has to be told after
        // setSize(); layOut() calls the two in that order.
        hb_ft_font_changed(known->second);
        return known->second;
    }

    template <typename Place>
    void drawGlyph(FT_Face face, FT_UInt index, float pixelSize, Vec2 at, Place place) const {
        if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT) != 0) return;
        // The slot belongs to the face and the next load overwrites it, which is why maskOf()
        // copies the pixels.
        FT_GlyphSlot slot = face->glyph;
        // The fallback faces have no bold cut; thicken their strokes to sit beside DejaVu Bold.
        if (face != faces.front() && slot->format == FT_GLYPH_FORMAT_OUTLINE)
            FT_Outline_Embolden(&slot->outline, static_cast<FT_Pos>(pixelSize * 64.f * kFallbackEmbolden));
        // Thickening works on outlines, so it has to come before this step makes a bitmap. At 40
        // pixels it adds 40 * 64 * 0.045 = 115 units, about 1.8 pixels; the advance from shaping
        // stays as it was.
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0) return;
        // A space has no pixels and places nothing, but its advance still counts in layOut().
        if (slot->bitmap.width > 0 && slot->bitmap.rows > 0)
            place(PlacedGlyph{maskOf(slot->bitmap), at.x + slot->bitmap_left, at.y + slot->bitmap_top});
    }

    // Lays out a line, each run shaped by HarfBuzz (so vowel signs go where a reader expects them,
    // conjuncts join and marks stack); calls place(glyph) for every drawn glyph and returns the
    // pen advance.
    template <typename Place>
    float layOut(const std::string& utf8, float pixelSize, bool render, Place place) {
        const std::u32string text = engine::decodeUtf8(utf8);
        float pen = 0.f;
        const auto runs = engine::splitIntoFaceRuns<FT_Face>(
            text, 0, text.size(), [this](char32_t code) { return faceFor(code); },
            [](FT_Face face, char32_t code) { return FT_Get_Char_Index(face, code) != 0; });
        for (const engine::FaceRun<FT_Face>& run : runs) {
            // Set again for every run: each face has its own size, and earlier calls may have left
            // another.
            setSize(run.face, pixelSize);
            for (const engine::ShapedGlyph& glyph :
                 engine::shapeRun(shapingFont(run.face), text, run.begin, run.end, pen))
                if (render) drawGlyph(run.face, glyph.glyphIndex, pixelSize, Vec2{glyph.x, glyph.y}, place);
        }
        return pen;
    }
};

Fonts& Fonts::shared() {
    static Fonts fonts;
    return fonts;
}

// Both early returns leave faces empty, which ready() reports. Fallbacks aren't tried without the
// Latin face, because the other code takes faces.front() to be Latin.
Fonts::Fonts() : impl_(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl_->library) != 0) {
        engine::Log::debug(kTag, "FreeType failed to start");
        return;
    }
    FT_Face latin = impl_->open(kLatinBold);
    if (!latin) return;
    impl_->faces.push_back(latin);
    for (const char* path : kFallbacks)
        if (FT_Face face = impl_->open(path)) impl_->faces.push_back(face);
}

Fonts::~Fonts() {
    // The HarfBuzz fonts hold references to the faces, so they go first, then the faces, and the
    // library that made those last.
    for (const auto& [face, font] : impl_->shapingFonts) hb_font_destroy(font);
    for (FT_Face face : impl_->faces) FT_Done_Face(face);
    if (impl_->library) FT_Done_FreeType(impl_->library);
}

// Takes no lock: the list is fixed once the constructor ends, and callers already hold the mutex,
// which can't be locked twice by one thread.
bool Fonts::ready() const { return !impl_->faces.empty(); }

const char* Fonts::regularLatinFontPath() { return kLatinRegular; }

TextMask Fonts::renderLine(const std::string& utf8, float pixelSize) {
    std::lock_guard<std::mutex> lock(mutex_);
    TextMask text;
    if (!ready()) return text;
    std::vector<PlacedGlyph> glyphs;
    text.advance = impl_->layOut(utf8, pixelSize, true, [&](PlacedGlyph glyph) { glyphs.push_back(std::move(glyph)); });
    // A line of spaces ends here with an empty mask but a valid advance.
    if (glyphs.empty()) return text;
    // Start values that any glyph replaces. Heights count upward, so top looks for the largest
    // value and bottom for the smallest.
    float left = 1e9f, right = -1e9f, top = -1e9f, bottom = 1e9f;
    for (const PlacedGlyph& g : glyphs) {
        left = std::min(left, g.x);
        right = std::max(right, g.x + g.mask.width());
        top = std::max(top, g.top);
        bottom = std::min(bottom, g.top - g.mask.height());
    }
    text.mask = AlphaMask(static_cast<int>(right - left), static_cast<int>(top - bottom));
    text.baseline = top;
    for (const PlacedGlyph& g : glyphs) {
        // Offsets and mask size are both cut down to whole pixels. With left = 0.5, a glyph 8 wide
        // at 10.3 gets offset 9, and the mask is 17 wide, so it just fits. Rounding up could write
        // outside, as operator() checks no range.
        int ox = static_cast<int>(g.x - left), oy = static_cast<int>(top - g.top);
        for (int y = 0; y < g.mask.height(); ++y)
            for (int x = 0; x < g.mask.width(); ++x) {
                float& value = text.mask(ox + x, oy + y);
                // Glyphs can overlap, as marks do on letters, so coverage adds up and is capped at
                // 1: 0.6 and 0.7 give 1.
                value = std::min(1.f, value + g.mask.at(x, y));
            }
    }
    return text;
}

bool Fonts::covers(const std::string& utf8) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Checks single characters without shaping them. An empty string passes if the fonts are
    // ready.
    for (char32_t code : engine::decodeUtf8(utf8))
        if (!impl_->has(code)) return false;
    return ready();
}

float Fonts::measure(const std::string& utf8, float pixelSize) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!ready()) return 0.f;
    return impl_->layOut(utf8, pixelSize, false, [](const PlacedGlyph&) {});
}

GlyphImage Fonts::renderLatinGlyph(char32_t code, int pixelSize) {
    std::lock_guard<std::mutex> lock(mutex_);
    GlyphImage glyph;
    if (!ready()) return glyph;
    // Uses the Latin face alone, with neither fallbacks nor shaping, so a character it lacks comes
    // out as its missing-glyph box.
    FT_Face face = impl_->faces.front();
    impl_->setSize(face, static_cast<float>(pixelSize));
    if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return glyph;
    FT_GlyphSlot slot = face->glyph;
    glyph.mask = maskOf(slot->bitmap);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    // From 1/64 units to the nearest pixel: 700 / 64 = 10.9 gives 11.
    glyph.advance = static_cast<int>(std::lround(slot->advance.x / 64.f));
    return glyph;
}

FontMetrics Fonts::latinMetrics(int pixelSize) {
    std::lock_guard<std::mutex> lock(mutex_);
    FontMetrics metrics;
    if (!ready()) return metrics;
    FT_Face face = impl_->faces.front();
    impl_->setSize(face, static_cast<float>(pixelSize));
    metrics.ascender = static_cast<int>(std::lround(face->size->metrics.ascender / 64.f));
    // FreeType gives depths below the baseline as negative numbers; the sign is turned, so -448
    // becomes 7.
    metrics.descender = static_cast<int>(std::lround(-face->size->metrics.descender / 64.f));
    metrics.lineHeight = static_cast<int>(std::lround(face->size->metrics.height / 64.f));
    return metrics;
}

}  // namespace assetgen
