#pragma once
// The facts of the winding stage list, as plain functions: how many rows, which stage sits in
// which slot, which stages are unlocked and marked new, the pictures of a stage button and where
// the list scrolls to show the player's progress.

#include <string>

namespace stage_list {

constexpr int kStagesPerRow = 10;
constexpr int kStagesPerLine = 5;
constexpr float kLineHeight = 149.f;
constexpr float kRowWidth = 140.f;
constexpr float kRowHeight = 2.f * kLineHeight;

// Rows of ten stages for `stageCount` stages, the last one possibly short.
int RowCount(int stageCount);
// The stage in slot `slot` (0..9) of row `row` (0 = the bottom row): slot 0 is the row's highest
// stage at the upper left, slot 9 its lowest at the lower left.
int StageInSlot(int row, int slot);
// A stage can be played when it is at most one past the unbroken run of cleared stages from
// stage 1 (`clearIndex` is that run's last zero-based index, -1 when stage 1 is not cleared).
bool IsUnlocked(int stage, int clearIndex);
// The "new" marker sits on every unlocked stage without stars.
bool CarriesNewMarker(int stage, int stars, int clearIndex);
// "stage_unlock.webp" without stars, else "stage_clear0.webp" to "stage_clear2.webp".
std::string StageFrameName(int stars);
// The number's font: dimmed on a locked stage.
const char* StageNumberFont(bool unlocked);
// The content offset y that brings the line of five holding the next stage to the bottom of the
// list, clamped into [minOffsetY, maxOffsetY].
float ProgressOffsetY(int clearIndex, float minOffsetY, float maxOffsetY);

}  // namespace stage_list
