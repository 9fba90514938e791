#pragma once
// Packs rectangles onto one page with a skyline packer: tallest first, each placed where its top
// edge stays lowest (then leftmost), so small pictures fill the room beside tall ones. Tries the
// page widths up to the largest allowed and keeps the smallest page.

#include <vector>

namespace assetgen {

struct PackSize {
    int width = 0;
    int height = 0;
};

struct PackPlacement {
    int x = 0;
    int y = 0;
};

struct PackResult {
    bool fits = false;
    int pageWidth = 0;
    int pageHeight = 0;
    std::vector<PackPlacement> placements;  // by input index
};

// padding: empty pixels between neighbours and around the page edge.
PackResult packRects(const std::vector<PackSize>& sizes, int maxSide, int padding);

}  // namespace assetgen
