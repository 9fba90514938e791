#pragma once
// The text of the map files: a stage map and the hard-block list, as compact JSON.

#include <string>
#include <vector>

#include "tools/assetgen/data/maps/StageMap.h"

namespace assetgen {

// {"ballCount":..,"hardBlockIndex":..,"blockKindList":[..],"blockHpList":[..]}
std::string stageMapJson(const StageMap& map);

// {"blockHardList":[[[row,column,kind],..],..]}
std::string hardBlockListJson(const std::vector<HardLayout>& layouts);

}  // namespace assetgen
