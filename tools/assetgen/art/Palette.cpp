#include "tools/assetgen/art/Palette.h"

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

Rgba blockColour(int colour, int scheme) {
    static const Rgba ramp[] = {
        rgb(110, 200, 240), rgb(76, 200, 176), rgb(126, 206, 84), rgb(226, 212, 60), rgb(250, 168, 52),
        rgb(244, 116, 64), rgb(232, 70, 86), rgb(206, 60, 150), rgb(132, 64, 184),
    };
    // Scheme 2: nine even steps of the viridis ramp (van der Walt and Smith, matplotlib's default
    // colour map), from its light yellow end for the weakest blocks to its dark violet end. Its
    // lightness rises steadily along the ramp, so neighbouring steps stay apart under the common
    // colour-vision deficiencies (red-green and blue-yellow) and in grey.
    static const Rgba viridis[] = {
        rgb(253, 231, 37), rgb(173, 220, 48), rgb(94, 201, 98), rgb(40, 174, 128), rgb(33, 145, 140),
        rgb(44, 114, 142), rgb(59, 82, 139),  rgb(71, 45, 123), rgb(68, 1, 84),
    };
    const int step = colour < 1 ? 1 : colour > 9 ? 9 : colour;
    return scheme == 2 ? viridis[step - 1] : ramp[step - 1];
}

}  // namespace assetgen
