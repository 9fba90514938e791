/*
 * Lays out scaled copies of the built sheet pages on one dark canvas. Each sheet gets a packed
 * cell holding a caption strip with its page below, and sizes, placements and sheets share one
 * index throughout.
 */
#include "tools/assetgen/ContactSheet.h"

#include <cmath>

#include "tools/assetgen/art/Text.h"
#include "tools/assetgen/sheets/RectPacker.h"

namespace assetgen {
namespace {

constexpr int kCaption = 30;
constexpr int kSpacing = 16;
constexpr int kMaxWidth = 4096;

void checkerboard(Canvas& canvas, const Box& area) {
    const float square = 16.f;
    canvas.fill(roundRect(area, 0.f), rgb(200, 200, 206));
    Shape squares(
        [square](Vec2 p) {
            // Floor keeps the squares 16 wide across zero, where a plain cast would merge two.
            // Point (20, 5) gives 1 + 0, which is odd, so it stays light.
            bool dark = (static_cast<int>(std::floor(p.x / square)) + static_cast<int>(std::floor(p.y / square))) % 2 == 0;
            return dark ? -1.f : 1.f;
        },
        area);
    canvas.fill(squares, rgb(160, 160, 170));
}

}  // namespace

Canvas contactSheet(const std::vector<BuiltSheet>& sheets, float scale) {
    std::vector<PackSize> sizes;
    for (const BuiltSheet& sheet : sheets) {
        // A page 500 wide at scale 0.25 needs 125, but its cell is widened to 200 so the name has
        // room.
        int width = std::max(static_cast<int>(std::ceil(sheet.page.width() * scale)), 200);
        sizes.push_back({width, static_cast<int>(std::ceil(sheet.page.height() * scale)) + kCaption});
    }
    PackResult packed = packRects(sizes, kMaxWidth, kSpacing);
    Canvas canvas(packed.fits ? packed.pageWidth : 1, packed.fits ? packed.pageHeight : 1);
    canvas.fill(roundRect(canvas.box(), 0.f), rgb(40, 42, 56));
    // The placements are read only past this check; a failed packing yields a 1 x 1 canvas.
    if (!packed.fits) return canvas;
    TextStyle caption;
    caption.size = 22.f;
    caption.align = TextAlign::LEFT;
    for (size_t i = 0; i < sheets.size(); ++i) {
        const PackPlacement& at = packed.placements[i];
        drawText(canvas, sheets[i].name, Box::sized(at.x, at.y, sizes[i].width, kCaption - 6), caption);
        // Uses the page's own scaled size, not the widened cell, so a narrow page is not
        // stretched.
        Box page = Box::sized(at.x, at.y + kCaption, sheets[i].page.width() * scale, sheets[i].page.height() * scale);
        checkerboard(canvas, page);
        canvas.drawScaled(sheets[i].page, page);
    }
    return canvas;
}

}  // namespace assetgen
