#pragma once
// The shipped hard-block list: the layouts of unbreakable blocks a stage map can select.

#include <vector>

struct HardBlockEntry {
    float row = 0.f;     // board row 0 to 14
    float column = 0.f;  // board column 0 to 12
    float kind = 0.f;    // a hard block kind (300 to 304)
};

struct BlockHardFileData {
    // Layout i is the one a map's hardBlockIndex i selects.
    std::vector<std::vector<HardBlockEntry>> blockHardList;
};
