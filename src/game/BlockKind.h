#pragma once
// What a board cell holds. A block code packs a cell's contents into one integer,
// kind * 10000 + hit points (hit points 0 to 9999); every code below 10000 is an empty cell.
// Maps, queued rows, undo snapshots and versus data all describe the board with codes.

#include <cstdint>

enum class BlockKind : int32_t {
    None = 0,
    Normal = 1,
    NormalDouble = 2,  // the map's hit points are doubled at set-up
    Regen = 3,
    Triangle1 = 4,  // right angle lower left
    Triangle2 = 5,  // right angle lower right
    Triangle3 = 6,  // right angle upper right
    Triangle4 = 7,  // right angle upper left
    Big22 = 8,      // 2 x 2 cells
    Wide12 = 9,     // 1 x 2 cells ...
    Wide13 = 10,
    Wide14 = 11,
    Wide15 = 12,
    Wide16 = 13,
    Wide17 = 14,  // ... to 1 x 7 cells
    BombWidth = 100,
    BombHeight = 101,
    BombCross = 102,
    Bomb33 = 103,
    DamageWidth = 200,
    DamageHeight = 201,
    DamageCross = 202,
    AddBall1 = 203,
    AddBall2 = 204,
    AddBall3 = 205,
    Spread = 206,
    Warp01 = 207,  // warp entry
    Warp02 = 208,  // warp exit
    HardNormal = 300,
    HardTriangle1 = 301,
    HardTriangle2 = 302,
    HardTriangle3 = 303,
    HardTriangle4 = 304,
    Rotation1Triangle = 400,
    Rotation1Normal = 401,
    Rotation2Triangle = 500,
    Rotation2Normal = 501,
    Rotation2TriangleCw = 550,
    Rotation2NormalCw = 551,
};

inline constexpr int32_t kBlockCodeKindFactor = 10000;
inline constexpr int32_t kMaxBlockHp = 9999;

constexpr int32_t KindNumber(BlockKind kind) { return static_cast<int32_t>(kind); }
constexpr BlockKind KindOfCode(int32_t code) { return static_cast<BlockKind>(code / kBlockCodeKindFactor); }
constexpr int32_t HpOfCode(int32_t code) { return code % kBlockCodeKindFactor; }
constexpr int32_t BlockCode(BlockKind kind, int32_t hp) { return KindNumber(kind) * kBlockCodeKindFactor + hp; }

constexpr bool IsKindBetween(BlockKind kind, BlockKind first, BlockKind last) {
    return KindNumber(first) <= KindNumber(kind) && KindNumber(kind) <= KindNumber(last);
}

// The 1 x N blocks, Wide12 to Wide17.
constexpr bool IsWideKind(BlockKind kind) { return IsKindBetween(kind, BlockKind::Wide12, BlockKind::Wide17); }
// Cells a wide block spans (2 to 7); 1 for every other kind.
constexpr int WideCellCount(BlockKind kind) { return IsWideKind(kind) ? KindNumber(kind) - 7 : 1; }

// The blocks that count toward clearing a stage and toward the versus block total.
constexpr bool IsOrdinaryKind(BlockKind kind) { return 1 <= KindNumber(kind) && KindNumber(kind) <= 199; }
// Damage lines, add-ball, spread and warp blocks: balls pass through them.
constexpr bool IsItemKind(BlockKind kind) { return IsKindBetween(kind, BlockKind::DamageWidth, BlockKind::Warp02); }
constexpr bool IsHardKind(BlockKind kind) { return IsKindBetween(kind, BlockKind::HardNormal, BlockKind::HardTriangle4); }

constexpr bool IsRotatingKind(BlockKind kind) {
    switch (kind) {
        case BlockKind::Rotation1Triangle:
        case BlockKind::Rotation1Normal:
        case BlockKind::Rotation2Triangle:
        case BlockKind::Rotation2Normal:
        case BlockKind::Rotation2TriangleCw:
        case BlockKind::Rotation2NormalCw: return true;
        default: return false;
    }
}

// Radians per second a rotating block spins with (counter-clockwise positive); 0 for the others.
constexpr float SpinOfKind(BlockKind kind) {
    if (!IsRotatingKind(kind)) return 0.f;
    return kind == BlockKind::Rotation2TriangleCw || kind == BlockKind::Rotation2NormalCw ? -1.f : 1.f;
}

// Multi-cell blocks carry their map hit points multiplied by twice their cell count (the stage
// set-up applies it); dividing by this factor gives the hit points the map meant.
constexpr int MultiCellHpFactor(BlockKind kind) {
    if (kind == BlockKind::Big22) return 8;
    if (IsWideKind(kind)) return 2 * WideCellCount(kind);
    return 1;
}
