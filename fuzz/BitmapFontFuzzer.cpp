// Bitmap font descriptions: every metric read stays within what a font page can hold.

#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/formats/BitmapFontFormat.h"

namespace {
constexpr int kMaxMetric = 16384;
bool Sane(int value) { return value >= -kMaxMetric && value <= kMaxMetric; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz_support::Input input;
    engine::BitmapFontDef font;
    if (!engine::parseBitmapFont(std::string(fuzz_support::Bytes(data, size)), font)) return 0;
    if (!Sane(font.lineHeight) || !Sane(font.base)) std::abort();
    for (const engine::BitmapFontChar& c : font.chars)
        if (!Sane(c.x) || !Sane(c.y) || !Sane(c.width) || !Sane(c.height) || !Sane(c.xadvance)) std::abort();
    return 0;
}
