#pragma once
// Tags that several concerns of the play scene look nodes up by.

// On the effect layer: while any of these exists the scene is not ready for the next shot.
inline constexpr int kFallingBallTag = 11;  // an extra ball still falling from an add-ball block
inline constexpr int kLandedBallTag = 12;   // an extra ball that arrived; the turn end gathers it
inline constexpr int kBallBonusTag = 16;    // the ball bonus and extra-balls animations; bonus balls last while one plays

// Children of the HUD's item buttons.
inline constexpr int kBadgeTag = 0;     // an item button's count label, and the ruby badge on it
inline constexpr int kDropFreeTag = 1;  // "free" badge on the drop button
inline constexpr int kDropRubyTag = 2;  // ruby badge on the drop button
