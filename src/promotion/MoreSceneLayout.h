#pragma once
// Where the more-games scene puts its icons and buttons, for the wide and the tall layout, as
// fractions of the visible width W and height H.

#include "promotion/MoreTypes.h"

struct MoreSceneLayout {
    int rows;
    int columns;
    float leftMargin;          // x of the first column and of the more-games button (x W)
    float rightMargin;         // start button's distance from the right edge (x W)
    float firstRowBottom;      // bottom of the lowest icon row (x H)
    float lowerButtonsBottom;  // bottom of the more-games and start buttons (x H)
    float columnStep;          // (x W)
    float rowStep;             // (x H)
};

constexpr MoreSceneLayout kWideMoreLayout{2, 6, 0.03f, 0.03f, 0.25f, 0.027f, 0.159f, 0.285f};
constexpr MoreSceneLayout kTallMoreLayout{4, 3, 0.047f, 0.047f, 0.164f, 0.02f, 0.328f, 0.179f};

constexpr const MoreSceneLayout& MoreLayoutFor(VANT_SCREEN screen) {
    return screen == VANT_SCREEN_ROW ? kWideMoreLayout : kTallMoreLayout;
}
