#pragma once
// Lays out one stage from its plan: reserves the cells of the stage's hard blocks, places the
// special blocks, fills the rows with ordinary blocks and gives every block hit points that
// match the balls the player will have when the row comes down.

#include <cstdint>

#include "tools/assetgen/data/maps/StageMap.h"
#include "tools/assetgen/data/maps/StagePlan.h"

namespace assetgen {

StageMap buildStageMap(const StagePlan& plan, const HardLayout& hardBlocks, uint64_t seed);

}  // namespace assetgen
