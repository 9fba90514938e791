#pragma once
// The block kinds a stage map can hold (the number stored in "blockKindList"), with the facts
// about each kind that the map generator and its checks need: size on the board, how the game
// scales its hit points, and whether it breaks, moves or counts toward a stage clear.

namespace assetgen {

namespace BlockKind {
enum : int {
    None = 0,
    Normal = 1,
    NormalDouble = 2,
    Regen = 3,
    Triangle1 = 4,  // right angle lower left
    Triangle2 = 5,  // right angle lower right
    Triangle3 = 6,  // right angle upper right
    Triangle4 = 7,  // right angle upper left
    Big22 = 8,
    Wide12 = 9,
    Wide13 = 10,
    Wide14 = 11,
    Wide15 = 12,
    Wide16 = 13,
    Wide17 = 14,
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
    Warp01 = 207,
    Warp02 = 208,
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
}  // namespace BlockKind

constexpr int kBoardColumns = 13;
constexpr int kBoardRows = 15;       // rows 0..14; row 0 is the losing line, row 14 above the board
constexpr int kVisibleMapRows = 13;  // the bottom 13 map rows start on board rows 1..13
constexpr int kMaxHitPoints = 9999;

bool isKnownKind(int kind);
// Blocks that must be broken to clear a stage (kinds 1 to 199).
bool countsForClear(int kind);
// Blocks that break when their hit points run out: the clear-counting ones and the breakable
// rotating blocks. Every other kind carries no hit points in a map.
bool breaksByDamage(int kind);
// Damage lines, add-ball, spread and warp blocks: touched by balls, never broken by damage.
bool isItemKind(int kind);
// Blocks that never move when the board advances: hard and rotating blocks.
bool isFixedKind(int kind);
bool isHardKind(int kind);
bool isRotatingKind(int kind);

// Cells covered to the right (width) and upwards (height) from a block's own cell.
int blockWidth(int kind);
int blockHeight(int kind);
// The factor the stage set-up multiplies a map's hit points by.
int hitPointFactor(int kind);

// The kind of the same shape mirrored left to right (triangles swap, everything else stays).
int mirroredKind(int kind);

}  // namespace assetgen
