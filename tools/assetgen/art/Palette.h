#pragma once
// The colours of the game's look: a few saturated button tones over deep indigo, cream panels,
// and the block colour ramp from weak (cool, light) to strong (hot, dark).

#include "tools/assetgen/raster/Color.h"

namespace assetgen {

enum class Tone { GREEN, ORANGE, BLUE, RED, PURPLE, PINK, TEAL, YELLOW, GREY, NAVY };

struct ToneColours {
    Rgba base;
    Rgba light;  // top of the gradient
    Rgba dark;   // lip, outline and text outline
};
ToneColours toneColours(Tone tone);

namespace palette {
constexpr Rgba kWhite = rgb(255, 255, 255);
constexpr Rgba kInk = rgb(46, 40, 78);          // dark text on light panels
constexpr Rgba kNight = rgb(28, 30, 62);        // game background
constexpr Rgba kNightLight = rgb(54, 58, 110);
constexpr Rgba kPanel = rgb(255, 251, 242);     // popup boards
constexpr Rgba kPanelShade = rgb(243, 234, 218);
constexpr Rgba kPanelBorder = rgb(92, 72, 160);
constexpr Rgba kGold = rgb(255, 206, 64);
constexpr Rgba kGoldDark = rgb(196, 128, 20);
constexpr Rgba kRuby = rgb(236, 44, 96);
constexpr Rgba kSteel = rgb(132, 140, 160);
}  // namespace palette

// Block colour c = 1 (weakest) .. 9 (strongest) of colour scheme 1 (the default) or 2 (for
// colour-blind players).
Rgba blockColour(int colour, int scheme = 1);

}  // namespace assetgen
