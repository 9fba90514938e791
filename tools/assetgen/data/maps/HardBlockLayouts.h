#pragma once
// The shared hard-block layouts ("mapData/hardBlockList.txt"). Layout 0 is empty; layout 1 is
// the two posts that introduce hard blocks; then come layouts of squares only, then layouts
// that also use the hard triangles. Every layout is mirror-symmetric, keeps to board rows 3 to
// 11 (clear of the launch area, the danger rows and the row where new blocks enter) and leaves
// every free cell of the board reachable from the bottom, so no block can be walled in.

#include <vector>

#include "tools/assetgen/data/maps/StageMap.h"

namespace assetgen {

const std::vector<HardLayout>& hardBlockLayouts();

// Layouts 1 .. squareLayoutEnd() - 1 use square hard blocks only.
int squareLayoutEnd();

constexpr int kLowestHardRow = 3;
constexpr int kHighestHardRow = 11;

}  // namespace assetgen
