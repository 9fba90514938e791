#pragma once
// The cells a block covers from its origin cell (its lower-left cell), row by row from the
// bottom: the 2 x 2 block its cell, the one to the right, above and above right; a 1 x N block
// N cells to the right; every other kind just its cell. The origin always comes first.

#include <vector>

#include "engine/base/Geometry.h"
#include "game/BlockKind.h"
#include "game/BoardAdvance.h"

// board::Footprint laid from the scene's cell positions.
inline std::vector<engine::Vec2> BlockFootprint(BlockKind kind, const engine::Vec2& origin) {
    std::vector<engine::Vec2> cells;
    for (const board::Cell& offset : board::Footprint(kind, {0, 0}))
        cells.push_back(origin + engine::Vec2(static_cast<float>(offset.column), static_cast<float>(offset.row)));
    return cells;
}
