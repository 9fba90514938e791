#pragma once
// The game's bitmap fonts ("fonts/<name>.fnt" with a PNG page), rendered from DejaVu Sans Bold
// with a fill, an outline and a size for where each is used; and "fonts/arial.ttf", a copy of
// the freely licensed DejaVu Sans for the game's TTF labels.

#include <string>
#include <vector>

#include "engine/formats/BitmapFontFormat.h"
#include "tools/assetgen/raster/Canvas.h"

namespace assetgen {

struct BitmapFontStyle {
    std::string name;  // "num_block1" for fonts/num_block1.fnt
    int size;
    Rgba fillTop;
    Rgba fillBottom;
    Rgba outline;
    float outlineWidth;
};

const std::vector<BitmapFontStyle>& bitmapFontStyles();
// The font's glyph table and page picture.
bool buildBitmapFont(const BitmapFontStyle& style, engine::BitmapFontDef& font, Canvas& page);
bool writeFonts(const std::string& outDir);

}  // namespace assetgen
