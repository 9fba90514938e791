#pragma once
// The cells a block covers from its origin cell (its lower-left cell): the 2 x 2 block its cell,
// the one to the right, above and above right; a 1 x N block N cells to the right; every other
// kind just its cell. The origin always comes first.

#include <vector>

#include "engine/base/Geometry.h"
#include "game/BlockKind.h"

inline std::vector<engine::Vec2> BlockFootprint(BlockKind kind, const engine::Vec2& origin) {
    if (kind == BlockKind::Big22)
        return {origin, origin + engine::Vec2(1.f, 0.f), origin + engine::Vec2(0.f, 1.f), origin + engine::Vec2(1.f, 1.f)};
    std::vector<engine::Vec2> cells;
    for (int i = 0; i < WideCellCount(kind); ++i) cells.push_back(origin + engine::Vec2(static_cast<float>(i), 0.f));
    return cells;
}
