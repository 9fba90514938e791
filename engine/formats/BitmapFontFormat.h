#pragma once
// Our bitmap fonts use the BMFont text format, shared by the engine's label and the asset
// generator. One tag per line followed by key=value pairs (strings in double quotes):
//
//   info face="DejaVu Sans" size=32
//   common lineHeight=38 base=30 scaleW=256 scaleH=256 pages=1
//   page id=0 file="num_block1.png"
//   chars count=2
//   char id=48 x=0 y=0 width=18 height=26 xoffset=1 yoffset=4 xadvance=20 page=0
//   kernings count=1
//   kerning first=49 second=48 amount=-2
//
// Glyph rectangles are in page pixels with the origin at the page's top-left; yoffset is measured
// down from the line's top, base is the distance from the line's top to the baseline. The page
// file name is relative to the .fnt file's folder. Only one page is supported.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct BitmapFontChar {
    uint32_t id = 0;  // Unicode code point
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int xoffset = 0;
    int yoffset = 0;
    int xadvance = 0;
};

struct BitmapFontKerning {
    uint32_t first = 0;
    uint32_t second = 0;
    int amount = 0;
};

struct BitmapFontDef {
    std::string face;
    int size = 0;
    int lineHeight = 0;
    int base = 0;
    std::string pageFile;
    int scaleW = 0;
    int scaleH = 0;
    std::vector<BitmapFontChar> chars;
    std::vector<BitmapFontKerning> kernings;
};

std::string writeBitmapFont(const BitmapFontDef& font);

// False (with a log line) when the text lacks the common line, a page or any char; unknown tags
// and keys are ignored so files written by other tools still load.
bool parseBitmapFont(const std::string& text, BitmapFontDef& out);

}  // namespace engine
