#pragma once
// The cells a block covers from its origin cell (its lower-left cell), row by row from the
// bottom: the 2 x 2 block its cell, the one to the right, above and above right; a 1 x N block
// N cells to the right; every other kind just its cell. The origin always comes first.

#include <vector>

#include "engine/base/Geometry.h"
#include "game/BlockKind.h"

inline std::vector<engine::Vec2> BlockFootprint(BlockKind kind, const engine::Vec2& origin) {
    const BlockKindFacts& facts = FactsOf(kind);
    std::vector<engine::Vec2> cells;
    for (int up = 0; up < facts.height; ++up)
        for (int right = 0; right < facts.width; ++right)
            cells.push_back(origin + engine::Vec2(static_cast<float>(right), static_cast<float>(up)));
    return cells;
}
