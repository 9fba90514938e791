#pragma once
// One stage layout as read from a shipped map file.

#include <cstdint>
#include <vector>

struct MapFileData {
    int32_t ballCount = 0;       // balls the player starts the stage with
    int32_t hardBlockIndex = 0;  // layout of the hard-block list this stage uses
    // One code per cell (kind * 10000 + hit points), 13 per level row, top row first.
    std::vector<int32_t> blockCodes;
};
