#pragma once
// What a board cell holds, and everything the game and the asset generator know about each kind
// of block, in one table. A block code packs a cell's contents into one integer,
// kind * 10000 + hit points (hit points 0 to 9999); every code below 10000 is an empty cell.
// Maps, queued rows, undo snapshots and versus data all describe the board with codes.
//
// A new kind is one enum value and one row of kBlockKindFacts; the predicates below read the row.

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/base/Contract.h"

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

// The groups of kinds that behave alike.
enum class BlockFamily : uint8_t {
    Empty,
    Plain,  // normal, double, regenerating, triangular and multi-cell blocks
    Bomb,
    DamageLine,
    AddBall,
    Spreader,
    Warp,
    Hard,
    Rotating,
};

// The outline balls bounce off.
enum class BlockShape : uint8_t {
    Square,            // the block's cells (a rectangle for multi-cell blocks)
    RightTriangle,     // half the cell, the right angle in rightAngle's corner
    Circle,            // 80 % of the cell; balls pass through
    SpinningTriangle,  // equilateral, turning about the cell's centre
    SpinningBar,       // four times as long as thick, turning about the cell's centre
};

enum class CellCorner : uint8_t { NoCorner, LowerLeft, LowerRight, UpperRight, UpperLeft };

// What a bomb or a damage line strikes when it goes off.
enum class StrikeArea : uint8_t { NoStrike, Row, Column, Cross, Square33 };

struct BlockKindFacts {
    BlockKind kind = BlockKind::None;
    const char* name = "";
    const char* frame = "";  // the sprite frame's base name; coloured kinds add "_<step>"
    BlockFamily family = BlockFamily::Empty;
    BlockShape shape = BlockShape::Square;
    CellCorner rightAngle = CellCorner::NoCorner;
    int width = 1;   // cells to the right of and including the origin cell
    int height = 1;  // cells upwards from and including the origin cell
    int hpFactor = 1;            // the stage set-up multiplies a map's hit points by this
    bool coloured = false;       // the frame shows the hit points as a colour step "_1" ... "_9"
    bool breaksByDamage = false;  // breaks when its hit points run out
    float spin = 0.f;            // radians per second, counter-clockwise positive
    StrikeArea strike = StrikeArea::NoStrike;
    int addedBalls = 0;  // balls an add-ball block gives when collected
};

namespace block_kind_rows {
using enum BlockKind;
using enum BlockFamily;
using enum BlockShape;
using enum CellCorner;
using enum StrikeArea;

// In the order the play scene's kind table lists them.
inline constexpr BlockKindFacts kRows[] = {
    {.kind = None, .name = "None", .frame = "block"},
    {.kind = Normal, .name = "Normal", .frame = "block_normal", .family = Plain, .coloured = true,
     .breaksByDamage = true},
    {.kind = NormalDouble, .name = "NormalDouble", .frame = "block_normal", .family = Plain, .hpFactor = 2,
     .coloured = true, .breaksByDamage = true},
    {.kind = Regen, .name = "Regen", .frame = "block_regen", .family = Plain, .breaksByDamage = true},
    {.kind = Triangle1, .name = "Triangle1", .frame = "block_triangle1", .family = Plain, .shape = RightTriangle,
     .rightAngle = LowerLeft, .coloured = true, .breaksByDamage = true},
    {.kind = Triangle2, .name = "Triangle2", .frame = "block_triangle2", .family = Plain, .shape = RightTriangle,
     .rightAngle = LowerRight, .coloured = true, .breaksByDamage = true},
    {.kind = Triangle3, .name = "Triangle3", .frame = "block_triangle3", .family = Plain, .shape = RightTriangle,
     .rightAngle = UpperRight, .coloured = true, .breaksByDamage = true},
    {.kind = Triangle4, .name = "Triangle4", .frame = "block_triangle4", .family = Plain, .shape = RightTriangle,
     .rightAngle = UpperLeft, .coloured = true, .breaksByDamage = true},
    {.kind = Big22, .name = "Big22", .frame = "block_22", .family = Plain, .width = 2, .height = 2, .hpFactor = 8,
     .coloured = true, .breaksByDamage = true},
    {.kind = Wide12, .name = "Wide12", .frame = "block_12", .family = Plain, .width = 2, .hpFactor = 4,
     .coloured = true, .breaksByDamage = true},
    {.kind = Wide13, .name = "Wide13", .frame = "block_13", .family = Plain, .width = 3, .hpFactor = 6,
     .coloured = true, .breaksByDamage = true},
    {.kind = Wide14, .name = "Wide14", .frame = "block_14", .family = Plain, .width = 4, .hpFactor = 8,
     .coloured = true, .breaksByDamage = true},
    {.kind = Wide15, .name = "Wide15", .frame = "block_15", .family = Plain, .width = 5, .hpFactor = 10,
     .coloured = true, .breaksByDamage = true},
    {.kind = Wide16, .name = "Wide16", .frame = "block_16", .family = Plain, .width = 6, .hpFactor = 12,
     .coloured = true, .breaksByDamage = true},
    {.kind = Wide17, .name = "Wide17", .frame = "block_17", .family = Plain, .width = 7, .hpFactor = 14,
     .coloured = true, .breaksByDamage = true},
    {.kind = BombWidth, .name = "BombWidth", .frame = "block_bombwidth", .family = Bomb, .breaksByDamage = true,
     .strike = Row},
    {.kind = BombHeight, .name = "BombHeight", .frame = "block_bombheight", .family = Bomb, .breaksByDamage = true,
     .strike = Column},
    {.kind = BombCross, .name = "BombCross", .frame = "block_bombcross", .family = Bomb, .breaksByDamage = true,
     .strike = Cross},
    {.kind = Bomb33, .name = "Bomb33", .frame = "block_bomb33", .family = Bomb, .breaksByDamage = true,
     .strike = Square33},
    {.kind = DamageWidth, .name = "DamageWidth", .frame = "block_damagewidth", .family = DamageLine, .shape = Circle,
     .strike = Row},
    {.kind = DamageHeight, .name = "DamageHeight", .frame = "block_damageheight", .family = DamageLine,
     .shape = Circle, .strike = Column},
    {.kind = DamageCross, .name = "DamageCross", .frame = "block_damagecross", .family = DamageLine, .shape = Circle,
     .strike = Cross},
    {.kind = AddBall1, .name = "AddBall1", .frame = "block_addball1", .family = AddBall, .shape = Circle,
     .addedBalls = 1},
    {.kind = AddBall2, .name = "AddBall2", .frame = "block_addball2", .family = AddBall, .shape = Circle,
     .addedBalls = 2},
    {.kind = AddBall3, .name = "AddBall3", .frame = "block_addball3", .family = AddBall, .shape = Circle,
     .addedBalls = 3},
    {.kind = Spread, .name = "Spread", .frame = "block_spread", .family = Spreader, .shape = Circle},
    {.kind = Warp01, .name = "Warp01", .frame = "warp01", .family = Warp, .shape = Circle},
    {.kind = Warp02, .name = "Warp02", .frame = "warp02", .family = Warp, .shape = Circle},
    {.kind = HardNormal, .name = "HardNormal", .frame = "block_hard_normal", .family = Hard},
    {.kind = HardTriangle1, .name = "HardTriangle1", .frame = "block_hard_triangle1", .family = Hard,
     .shape = RightTriangle, .rightAngle = LowerLeft},
    {.kind = HardTriangle2, .name = "HardTriangle2", .frame = "block_hard_triangle2", .family = Hard,
     .shape = RightTriangle, .rightAngle = LowerRight},
    {.kind = HardTriangle3, .name = "HardTriangle3", .frame = "block_hard_triangle3", .family = Hard,
     .shape = RightTriangle, .rightAngle = UpperRight},
    {.kind = HardTriangle4, .name = "HardTriangle4", .frame = "block_hard_triangle4", .family = Hard,
     .shape = RightTriangle, .rightAngle = UpperLeft},
    {.kind = Rotation1Triangle, .name = "Rotation1Triangle", .frame = "block_rotation1_triangle", .family = Rotating,
     .shape = SpinningTriangle, .breaksByDamage = true, .spin = 1.f},
    {.kind = Rotation1Normal, .name = "Rotation1Normal", .frame = "block_rotation1_normal", .family = Rotating,
     .shape = SpinningBar, .breaksByDamage = true, .spin = 1.f},
    {.kind = Rotation2Triangle, .name = "Rotation2Triangle", .frame = "block_rotation2_triangle", .family = Rotating,
     .shape = SpinningTriangle, .spin = 1.f},
    {.kind = Rotation2Normal, .name = "Rotation2Normal", .frame = "block_rotation2_normal", .family = Rotating,
     .shape = SpinningBar, .spin = 1.f},
    {.kind = Rotation2TriangleCw, .name = "Rotation2TriangleCw", .frame = "block_rotation2_triangle",
     .family = Rotating, .shape = SpinningTriangle, .spin = -1.f},
    {.kind = Rotation2NormalCw, .name = "Rotation2NormalCw", .frame = "block_rotation2_normal", .family = Rotating,
     .shape = SpinningBar, .spin = -1.f},
};

inline constexpr int kHighestKind = 551;

// Row index + 1 of every kind number; 0 for numbers that name no kind.
inline constexpr auto kRowOfKind = [] {
    std::array<uint8_t, kHighestKind + 1> rows{};
    for (std::size_t i = 0; i < std::size(kRows); ++i)
        rows[static_cast<std::size_t>(kRows[i].kind)] = static_cast<uint8_t>(i + 1);
    return rows;
}();

// What an unknown kind number (a damaged map) is treated as: nothing the board can hold.
inline constexpr BlockKindFacts kUnknownKind{.name = "Unknown"};

}  // namespace block_kind_rows

// Every kind the game knows, in the play scene's kind-table order.
inline constexpr const auto& kBlockKindFacts = block_kind_rows::kRows;

// The facts of a kind number; unknown numbers get kUnknownKind's facts (no frame, no family).
constexpr const BlockKindFacts* FindKindFacts(int32_t number) {
    if (number < 0 || number > block_kind_rows::kHighestKind) return nullptr;
    const uint8_t row = block_kind_rows::kRowOfKind[static_cast<std::size_t>(number)];
    return row == 0 ? nullptr : &block_kind_rows::kRows[row - 1];
}
constexpr bool IsKnownKind(int32_t number) { return FindKindFacts(number) != nullptr; }
constexpr const BlockKindFacts& FactsOf(BlockKind kind) {
    const BlockKindFacts* facts = FindKindFacts(KindNumber(kind));
    return facts ? *facts : block_kind_rows::kUnknownKind;
}
constexpr BlockFamily FamilyOf(BlockKind kind) { return FactsOf(kind).family; }

// The 1 x N blocks, Wide12 to Wide17.
constexpr bool IsWideKind(BlockKind kind) { return FactsOf(kind).height == 1 && FactsOf(kind).width > 1; }
// Cells a wide block spans (2 to 7); 1 for every other kind.
constexpr int WideCellCount(BlockKind kind) { return IsWideKind(kind) ? FactsOf(kind).width : 1; }

// The blocks that count toward clearing a stage and toward the versus block total, and that balls
// wear down: plain blocks and bombs.
constexpr bool IsOrdinaryKind(BlockKind kind) {
    return FamilyOf(kind) == BlockFamily::Plain || FamilyOf(kind) == BlockFamily::Bomb;
}
constexpr bool BreaksByDamage(BlockKind kind) { return FactsOf(kind).breaksByDamage; }
constexpr bool IsBombKind(BlockKind kind) { return FamilyOf(kind) == BlockFamily::Bomb; }
// Damage lines, add-ball, spread and warp blocks: balls pass through them.
constexpr bool IsItemKind(BlockKind kind) { return FactsOf(kind).shape == BlockShape::Circle; }
constexpr bool IsHardKind(BlockKind kind) { return FamilyOf(kind) == BlockFamily::Hard; }
constexpr bool IsRotatingKind(BlockKind kind) { return FamilyOf(kind) == BlockFamily::Rotating; }
// Hard and rotating blocks stay where the map put them.
constexpr bool IsFixedKind(BlockKind kind) { return IsHardKind(kind) || IsRotatingKind(kind); }
constexpr bool IsColouredKind(BlockKind kind) { return FactsOf(kind).coloured; }

// Radians per second a rotating block spins with (counter-clockwise positive); 0 for the others.
constexpr float SpinOfKind(BlockKind kind) { return FactsOf(kind).spin; }

// Multi-cell blocks carry their map hit points multiplied by twice their cell count (the stage
// set-up applies it); dividing by this factor gives the hit points the map meant.
constexpr int MultiCellHpFactor(BlockKind kind) {
    const BlockKindFacts& facts = FactsOf(kind);
    return facts.width * facts.height > 1 ? facts.hpFactor : 1;
}

// The kind of the same family whose shape is this one mirrored left to right (triangles swap
// their corners; every other kind is its own mirror image).
constexpr BlockKind MirroredKind(BlockKind kind) {
    const BlockKindFacts& facts = FactsOf(kind);
    CellCorner mirrored = facts.rightAngle;
    switch (facts.rightAngle) {
        case CellCorner::LowerLeft: mirrored = CellCorner::LowerRight; break;
        case CellCorner::LowerRight: mirrored = CellCorner::LowerLeft; break;
        case CellCorner::UpperRight: mirrored = CellCorner::UpperLeft; break;
        case CellCorner::UpperLeft: mirrored = CellCorner::UpperRight; break;
        case CellCorner::NoCorner: return kind;
    }
    for (const BlockKindFacts& other : kBlockKindFacts)
        if (other.family == facts.family && other.rightAngle == mirrored) return other.kind;
    TANDRELLE_ASSERT(false && "every triangle's family holds its mirror image");
    return kind;
}
