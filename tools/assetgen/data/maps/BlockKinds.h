#pragma once
// The board a stage map describes. The block kinds and their facts (size, hit-point factor, what
// breaks, moves or counts toward a clear) come from the game's own kind table; a map stores a
// kind as its number ("blockKindList").

#include "game/BlockKind.h"

namespace assetgen {

constexpr int kBoardColumns = 13;
constexpr int kBoardRows = 15;       // rows 0..14; row 0 is the losing line, row 14 above the board
constexpr int kVisibleMapRows = 13;  // the bottom 13 map rows start on board rows 1..13
constexpr int kMaxHitPoints = kMaxBlockHp;

}  // namespace assetgen
