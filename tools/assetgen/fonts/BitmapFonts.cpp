/*
 * Renders printable ASCII in each of a fixed set of styles and writes one PNG page and one .fnt
 * table per style, plus a copy of a TTF file. For each style the glyphs are rendered and painted
 * first, then packed by size, and only then drawn onto the page, since the page's dimensions come
 * from the packing. The styles run in parallel; each has its own font and page, and the workers
 * share only a success flag.
 */
#include "tools/assetgen/fonts/BitmapFonts.h"

#include <atomic>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/base/Log.h"
#include "tools/assetgen/Output.h"
#include "tools/assetgen/Parallel.h"
#include "tools/assetgen/raster/Fonts.h"
#include "tools/assetgen/sheets/RectPacker.h"

namespace assetgen {
namespace {

constexpr const char* kTag = "assetgen";
constexpr char32_t kFirstChar = 32;
constexpr char32_t kLastChar = 126;
// Upper limit for a page side; a style whose glyphs need more room fails instead of spilling onto
// a second page.
constexpr int kMaxPage = 1024;

struct Glyph {
    char32_t code;
    GlyphImage image;
    Canvas picture;  // outlined and filled, with the outline's margin on every side
};

// An empty mask, as a blank character would have, still gives a canvas of 2 * margin each way, so
// the character keeps its entry and its advance in the table.
Canvas paintGlyph(const GlyphImage& image, const BitmapFontStyle& style, int margin) {
    Canvas c(image.mask.width() + 2 * margin, image.mask.height() + 2 * margin);
    if (image.mask.empty()) return c;
    if (style.outlineWidth > 0.f) {
        AlphaMask outline = image.mask.dilated(style.outlineWidth);
        // The outline reaches ceil(width) pixels beyond the mask, so it starts that much further
        // up and left. With width 2.5, reach is 3 and margin 4: the outline goes to 1,1 and the
        // fill to 4,4.
        int reach = static_cast<int>(std::ceil(style.outlineWidth));
        c.drawMask(outline, margin - reach, margin - reach, style.outline);
    }
    // The gradient spans this glyph's own height, so a low sign such as a dash also runs through
    // both colours.
    c.drawMask(image.mask, margin, margin, Paint::vertical(margin, style.fillTop, margin + image.mask.height(), style.fillBottom));
    return c;
}

}  // namespace

const std::vector<BitmapFontStyle>& bitmapFontStyles() {
    static const Rgba white = rgb(255, 255, 255), ink = rgb(36, 28, 72);
    static const std::vector<BitmapFontStyle> styles = {
        {"block", 34, white, rgb(236, 236, 250), ink, 3.f},                       // ball counter, score pops
        {"num_block1", 18, white, white, rgb(30, 24, 60, 230), 2.f},              // triangles and spinners
        {"num_block2", 24, white, white, rgb(30, 24, 60, 230), 2.5f},             // square blocks
        {"num_block3", 28, white, white, rgb(30, 24, 60, 230), 2.5f},             // wide and big blocks
        {"num_ingame1", 28, rgb(255, 236, 130), rgb(255, 176, 40), rgb(80, 40, 10), 3.f},  // best and versus counts
        {"num_ingame2", 30, white, rgb(226, 232, 255), rgb(40, 30, 90), 3.f},     // stage top, reward amount
        {"num_ingame3", 24, white, white, rgb(70, 20, 70), 3.f},                  // item counts and prices
        {"num_ingame4", 44, rgb(255, 240, 150), rgb(255, 160, 40), rgb(90, 40, 10), 4.f},  // result stage number
        {"num_ingame5", 60, rgb(255, 246, 170), rgb(255, 170, 30), rgb(110, 50, 0), 5.f},  // result score
        {"num_ingame6", 22, white, white, rgb(60, 20, 80), 2.5f},                 // undo price
        {"num_stageon", 30, white, rgb(230, 236, 255), rgb(30, 40, 100), 3.f},    // open stages, counters
        {"num_stageoff", 30, rgb(206, 210, 226), rgb(170, 176, 196), rgb(70, 72, 90), 3.f},  // locked stages
    };
    return styles;
}

bool buildBitmapFont(const BitmapFontStyle& style, engine::BitmapFontDef& font, Canvas& page) {
    Fonts& fonts = Fonts::shared();
    if (!fonts.ready()) return false;
    int margin = static_cast<int>(std::ceil(style.outlineWidth)) + 1;
    std::vector<Glyph> glyphs;
    std::vector<PackSize> sizes;
    for (char32_t code = kFirstChar; code <= kLastChar; ++code) {
        GlyphImage image = fonts.renderLatinGlyph(code, style.size);
        Canvas picture = paintGlyph(image, style, margin);
        // Taken before the moves below, which may leave the picture empty. Entry i of sizes,
        // glyphs and placements must mean the same character.
        sizes.push_back({picture.width(), picture.height()});
        glyphs.push_back({code, std::move(image), std::move(picture)});
    }
    PackResult packed = packRects(sizes, kMaxPage, 1);
    if (!packed.fits) {
        engine::Log::debug(kTag, "font %s does not fit one page", style.name.c_str());
        return false;
    }
    FontMetrics metrics = fonts.latinMetrics(style.size);
    // Clears what the caller's object held, so characters from an earlier use are not kept. The
    // failure returns above leave font and page untouched.
    font = {};
    font.face = "DejaVu Sans Bold";
    font.size = style.size;
    font.lineHeight = metrics.lineHeight + margin;
    font.base = metrics.ascender + margin;
    font.pageFile = style.name + ".png";
    font.scaleW = packed.pageWidth;
    font.scaleH = packed.pageHeight;
    page = Canvas(packed.pageWidth, packed.pageHeight);
    int outlineAdvance = static_cast<int>(std::lround(style.outlineWidth));
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        const PackPlacement& at = packed.placements[i];
        page.draw(g.picture, at.x, at.y);
        engine::BitmapFontChar ch;
        ch.id = g.code;
        ch.x = at.x;
        ch.y = at.y;
        ch.width = g.picture.width();
        ch.height = g.picture.height();
        ch.xoffset = g.image.left - margin;
        // The margin cancels out against the one in base: the picture starts at ascender - top,
        // and its fill, margin pixels lower, at base - top. With ascender 26, top 20 and margin 4,
        // base is 30, the offset 6 and the fill begins at 10.
        ch.yoffset = font.base - g.image.top - margin;
        // Room for the outline is added to the spacing, rounded half up: 2.5 adds 3 pixels, 2 adds
        // 2.
        ch.xadvance = g.image.advance + outlineAdvance;
        font.chars.push_back(ch);
    }
    return true;
}

bool writeFonts(const std::string& outDir) {
    const std::vector<BitmapFontStyle>& styles = bitmapFontStyles();
    std::atomic<bool> ok{true};
    parallelFor(styles.size(), [&](size_t i) {
        engine::BitmapFontDef font;
        Canvas page;
        // The chain stops at the first failure, so no .fnt is written for a page that could not be
        // saved; other styles carry on.
        bool written = buildBitmapFont(styles[i], font, page) &&
                       writePicture(joinPath(outDir, "fonts/" + font.pageFile), page) &&
                       writeTextFile(joinPath(outDir, "fonts/" + styles[i].name + ".fnt"), engine::writeBitmapFont(font));
        if (!written) ok = false;
    });
    std::ifstream ttf(Fonts::regularLatinFontPath(), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(ttf)), std::istreambuf_iterator<char>());
    // A file that cannot be opened and one with no content both end up here.
    if (bytes.empty()) {
        engine::Log::debug(kTag, "cannot read %s", Fonts::regularLatinFontPath());
        return false;
    }
    // The copy comes before the flag in this expression, so the TTF is written even when a style
    // has failed.
    return writeFile(joinPath(outDir, "fonts/arial.ttf"), bytes) && ok;
}

}  // namespace assetgen
