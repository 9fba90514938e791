#pragma once
// The game's sprite sheets, in the order the game loads them, with the pictures of each.

#include <vector>

#include "tools/assetgen/sheets/SpriteSheetBuilder.h"

namespace assetgen {

std::vector<SheetPlan> spriteSheetPlans();

}  // namespace assetgen
