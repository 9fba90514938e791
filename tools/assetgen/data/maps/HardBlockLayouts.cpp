/*
 * Hard-block layouts come from trial and error with a seeded generator. Each attempt stamps one to
 * three pieces and their mirror images into a map keyed by board cell, and is dropped whole if it
 * breaks a size, row, run or reachability rule. One generator serves all the random layouts, so an
 * edit that changes how many draws one of them takes also alters those after it. The finished list
 * is built once and shared by reference, and stages pick entries by index, so its order matters.
 */
#include "tools/assetgen/data/maps/HardBlockLayouts.h"

#include <array>
#include <map>
#include <utility>

#include "tools/assetgen/SeededRandom.h"

namespace assetgen {
namespace {

constexpr int kSquareLayoutCount = 12;
constexpr int kTriangleLayoutCount = 26;
// Both limits count cells after mirroring, so a single post, two cells at most, cannot form a
// layout alone.
constexpr int kMinCellsPerLayout = 4;
constexpr int kMaxCellsPerLayout = 18;
constexpr int kMaxHorizontalRun = 5;
constexpr uint64_t kLayoutSeed = 0x4A41524442304B31ull;

// Offsets from the spot where the piece is put, not board positions; a larger row is higher on the
// board.
struct PieceCell {
    int row;
    int column;
    BlockKind kind;
};
using Piece = std::vector<PieceCell>;

using enum ::BlockKind;

const std::vector<Piece>& squarePieces() {
    static const std::vector<Piece> pieces = {
        {{0, 0, HardNormal}},                                          // post
        {{0, 0, HardNormal}, {1, 0, HardNormal}},                      // short pillar
        {{0, 0, HardNormal}, {1, 0, HardNormal}, {2, 0, HardNormal}},  // tall pillar
        {{0, 0, HardNormal}, {0, 1, HardNormal}},                      // short ledge
        {{0, 0, HardNormal}, {0, 1, HardNormal}, {0, 2, HardNormal}},  // long ledge
    };
    return pieces;
}

const std::vector<Piece>& trianglePieces() {
    static const std::vector<Piece> pieces = {
        {{0, 0, HardTriangle2}, {0, 1, HardNormal}, {0, 2, HardTriangle1}},  // ledge with ramps on top
        {{0, 0, HardTriangle3}, {0, 1, HardNormal}, {0, 2, HardTriangle4}},  // ledge with ramps below
        // a diamond: the ledge with ramps below under the one with ramps on top
        {{0, 0, HardTriangle3}, {0, 1, HardNormal}, {0, 2, HardTriangle4},
         {1, 0, HardTriangle2}, {1, 1, HardNormal}, {1, 2, HardTriangle1}},
        {{0, 0, HardTriangle2}},  // ramp
        {{0, 0, HardTriangle3}},  // overhang
    };
    return pieces;
}

using CellKinds = std::map<std::pair<int, int>, BlockKind>;  // (row, column) -> kind

// Adds the piece and its mirror image; false when the two overlap with different kinds.
bool addMirrored(CellKinds& cells, const Piece& piece, int row, int column) {
    for (const PieceCell& cell : piece) {
        const int r = row + cell.row;
        const int c = column + cell.column;
        const std::pair<std::pair<int, int>, BlockKind> both[] = {{{r, c}, cell.kind},
                                                            {{r, kBoardColumns - 1 - c}, MirroredKind(cell.kind)}};
        for (const auto& [key, kind] : both) {
            // An existing cell is left as it is, so pieces may share cells of one kind. On 13
            // columns a short ledge at column 5 covers 5 and 6 and its mirror 7 and 6, which makes
            // three cells.
            auto [it, inserted] = cells.emplace(key, kind);
            if (!inserted && it->second != kind) return false;
        }
    }
    return true;
}

bool withinRows(const CellKinds& cells) {
    for (const auto& [cell, kind] : cells)
        if (cell.first < kLowestHardRow || cell.first > kHighestHardRow || cell.second < 0 ||
            cell.second >= kBoardColumns)
            return false;
    return true;
}

bool hasLongRun(const CellKinds& cells) {
    for (int row = kLowestHardRow; row <= kHighestHardRow; ++row) {
        int run = 0;
        for (int column = 0; column < kBoardColumns; ++column) {
            // A long ledge at column 4 and its mirror fill columns 4 to 8, a run of five, which
            // still passes; a sixth cell in line fails.
            run = cells.count({row, column}) ? run + 1 : 0;
            if (run > kMaxHorizontalRun) return true;
        }
    }
    return false;
}

// Every free cell of rows 0..13 can be reached from row 0 through free cells.
bool everyCellReachable(const CellKinds& cells) {
    constexpr int rows = kBoardRows - 1;
    std::array<std::array<bool, kBoardColumns>, rows> seen{};
    std::vector<std::pair<int, int>> open;
    for (int column = 0; column < kBoardColumns; ++column) {
        seen[0][column] = true;
        open.push_back({0, column});
    }
    int reached = 0;
    while (!open.empty()) {
        const auto [row, column] = open.back();
        open.pop_back();
        ++reached;
        const std::pair<int, int> next[] = {{row + 1, column}, {row - 1, column}, {row, column + 1}, {row, column - 1}};
        for (const auto& [r, c] : next) {
            if (r < 0 || r >= rows || c < 0 || c >= kBoardColumns || seen[r][c] || cells.count({r, c})) continue;
            // Marking a cell when it is pushed, not when it is popped, keeps it from being stacked
            // and counted twice.
            seen[r][c] = true;
            open.push_back({r, c});
        }
    }
    // Walled-in cells are never counted, so the total falls short. The sum needs row 0 clear and
    // the hard cells inside the searched area, so withinRows has to run first.
    return reached == rows * kBoardColumns - static_cast<int>(cells.size());
}

HardLayout randomLayout(SeededRandom& random, bool withTriangles) {
    for (;;) {
        CellKinds cells;
        bool fits = true;
        const int pieceCount = random.range(1, 3);
        for (int i = 0; i < pieceCount && fits; ++i) {
            // The first piece comes from the triangle set, so a layout built with triangles holds
            // at least one.
            const bool triangle = withTriangles && (i == 0 || random.chance(0.5));
            const auto& pieces = triangle ? trianglePieces() : squarePieces();
            const Piece& piece = pieces[random.range(0, static_cast<int>(pieces.size()) - 1)];
            fits = addMirrored(cells, piece, random.range(kLowestHardRow, kHighestHardRow), random.range(0, 6));
        }
        if (!fits || cells.size() < kMinCellsPerLayout || cells.size() > kMaxCellsPerLayout || !withinRows(cells) ||
            hasLongRun(cells) || !everyCellReachable(cells))
            continue;
        HardLayout layout;
        // The map yields cells by row, then column, whatever order the pieces were added in.
        for (const auto& [cell, kind] : cells) layout.push_back({cell.first, cell.second, kind});
        return layout;
    }
}

std::vector<HardLayout> buildLayouts() {
    SeededRandom random(kLayoutSeed);
    std::vector<HardLayout> layouts;
    layouts.push_back({});
    // Column 9 mirrors column 3; randomLayout could not produce this pair, as two cells are below
    // its minimum.
    layouts.push_back({{7, 3, HardNormal}, {7, 9, HardNormal}});
    for (int i = 0; i < kSquareLayoutCount; ++i) layouts.push_back(randomLayout(random, false));
    for (int i = 0; i < kTriangleLayoutCount; ++i) layouts.push_back(randomLayout(random, true));
    return layouts;
}

}  // namespace

const std::vector<HardLayout>& hardBlockLayouts() {
    static const std::vector<HardLayout> layouts = buildLayouts();
    return layouts;
}

// The 2 counts the fixed layouts, giving 14: squares fill 1 to 13 and triangle layouts start at
// 14.
int squareLayoutEnd() { return 2 + kSquareLayoutCount; }

}  // namespace assetgen
