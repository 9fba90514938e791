#pragma once
// What a stage asks of the map builder: its size, its ball count, how hard its rows are and
// which special blocks it holds. The plans carry the game's difficulty curve: stage 1 is a
// lesson, block kinds arrive one family at a time, and rows, hit points and ball counts grow
// with a ten-stage wave on top so hard stages are followed by a breather.

#include <vector>

#include "game/BlockKind.h"

namespace assetgen {

struct KindWeight {
    BlockKind kind;
    int weight;
};

struct StagePlan {
    int ballCount = 0;
    int contentRows = 0;      // rows that hold blocks, at the top of the level
    int emptyBottomRows = 0;  // free rows below them: the shots the player has before danger
    int minBlocksPerRow = 0;  // breakable cells per row (a gap row holds none)
    int maxBlocksPerRow = 0;
    double gapRowChance = 0;  // chance that a content row is left empty
    double rowLoad = 0;       // a row's hit points (as the game scales them) per ball, on average
    bool mirrored = false;    // rows laid out symmetrically
    int hardBlockIndex = 0;
    std::vector<KindWeight> fillerKinds;  // single-cell blocks that fill the rows
    std::vector<BlockKind> specialKinds;        // one entry per special block to place
};

constexpr int kStageCount = 4000;
constexpr int kHundredBallMapCount = 20;
constexpr int kFirstVersusStage = 51;
constexpr int kLastVersusStage = 100;

// The first stage that uses each kind, in the order the families arrive.
struct KindUnlock {
    int stage;
    BlockKind kind;
};
const std::vector<KindUnlock>& kindUnlocks();
constexpr int kFirstHardBlockStage = 101;
constexpr int kFirstHardTriangleStage = 106;

StagePlan planStage(int stage);
StagePlan planHundredBallMap(int number);

}  // namespace assetgen
