/*
 * Turns a button tone or a block strength into concrete colours, both from fixed values that do
 * not change at run time.
 */
#include "tools/assetgen/art/Palette.h"

#include <algorithm>

namespace assetgen {

ToneColours toneColours(Tone tone) {
    Rgba base;
    switch (tone) {
        case Tone::GREEN: base = rgb(76, 190, 84); break;
        case Tone::ORANGE: base = rgb(255, 148, 40); break;
        case Tone::BLUE: base = rgb(58, 146, 240); break;
        case Tone::RED: base = rgb(236, 78, 82); break;
        case Tone::PURPLE: base = rgb(142, 96, 228); break;
        case Tone::PINK: base = rgb(240, 96, 168); break;
        case Tone::TEAL: base = rgb(32, 184, 186); break;
        case Tone::YELLOW: base = rgb(255, 196, 36); break;
        case Tone::GREY: base = rgb(148, 154, 170); break;
        case Tone::NAVY: base = rgb(58, 66, 120); break;
    }
    // A new tone needs a case above; its light and dark shades follow from the base.
    return {base, lighter(base, 0.28f), darker(base, 0.42f)};
}

Rgba blockColour(int colour) {
    static const Rgba ramp[] = {
        rgb(110, 200, 240), rgb(76, 200, 176), rgb(126, 206, 84), rgb(226, 212, 60), rgb(250, 168, 52),
        rgb(244, 116, 64), rgb(232, 70, 86), rgb(206, 60, 150), rgb(132, 64, 184),
    };
    // Clamped before indexing, so 0 gives the first colour and 12 the ninth.
    return ramp[std::clamp(colour, 1, 9) - 1];
}

}  // namespace assetgen
