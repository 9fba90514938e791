#pragma once
// One stage layout as the map files store it: rows of 13 cells from the top of the level down
// to its bottom row, each cell a block kind and its hit points. Hard blocks live apart, in
// layouts of board cells shared by many stages.

#include <vector>

#include "tools/assetgen/data/maps/BlockKinds.h"

namespace assetgen {

struct StageMap {
    int ballCount = 0;
    int hardBlockIndex = 0;
    int rows = 0;
    std::vector<int> kinds;  // rows * 13, row 0 first
    std::vector<int> hitPoints;

    explicit StageMap(int rowCount)
        : rows(rowCount), kinds(rowCount * kBoardColumns, 0), hitPoints(rowCount * kBoardColumns, 0) {}

    int& kind(int row, int column) { return kinds[row * kBoardColumns + column]; }
    int kind(int row, int column) const { return kinds[row * kBoardColumns + column]; }
    int& hp(int row, int column) { return hitPoints[row * kBoardColumns + column]; }
    int hp(int row, int column) const { return hitPoints[row * kBoardColumns + column]; }
    BlockKind kindAt(int row, int column) const { return static_cast<BlockKind>(kind(row, column)); }

    // The board row a map row starts on, or -1 for a row that waits above the board.
    int boardRowOf(int mapRow) const {
        const int boardRow = rows - mapRow;
        return boardRow <= kVisibleMapRows ? boardRow : -1;
    }
    // The map row that starts on a board row (1..13), or -1 when the level is shorter.
    int mapRowOf(int boardRow) const {
        const int mapRow = rows - boardRow;
        return boardRow >= 1 && boardRow <= kVisibleMapRows && mapRow >= 0 ? mapRow : -1;
    }
};

struct HardCell {
    int row;  // board row
    int column;
    BlockKind kind;
};
using HardLayout = std::vector<HardCell>;

}  // namespace assetgen
