/*
 * Plain integer arithmetic behind the stage list, without state; stages count from 1, clear
 * indexes from 0.
 */
#include "menus/StageListRules.h"

#include <algorithm>

namespace stage_list {

// Rounds up: 23 stages give (23 + 9) / 10 = 3 rows.
int RowCount(int stageCount) { return std::max(0, (stageCount + kStagesPerRow - 1) / kStagesPerRow); }

int StageInSlot(int row, int slot) { return kStagesPerRow * row + kStagesPerRow - slot; }

bool IsUnlocked(int stage, int clearIndex) { return stage <= clearIndex + 2; }

bool CarriesNewMarker(int stage, int stars, int clearIndex) { return IsUnlocked(stage, clearIndex) && stars == 0; }

std::string StageFrameName(int stars) {
    if (stars < 1) return "stage_unlock.webp";
    return "stage_clear" + std::to_string(std::min(stars, 3) - 1) + ".webp";
}

const char* StageNumberFont(bool unlocked) {
    return unlocked ? "fonts/num_stageon.fnt" : "fonts/num_stageoff.fnt";
}

// With clearIndex 11, 12 stages are cleared, which is 2 full lines, so -298 is wanted before
// clamping. The minimum must not exceed the maximum.
float ProgressOffsetY(int clearIndex, float minOffsetY, float maxOffsetY) {
    const int clearedRun = clearIndex + 1;
    const float wanted = -kLineHeight * static_cast<float>(clearedRun / kStagesPerLine);
    return std::clamp(wanted, minOffsetY, maxOffsetY);
}

}  // namespace stage_list
