#pragma once
// The classic mode's row generator: every call hands out one new row of 13 block codes, harder
// as the rows go by (more normal blocks, more hit points, item blocks now and then, pairs of
// double-strength blocks later, always one add-ball block). One per play scene; never saved.
// Its level counter is the number of rows generated so far.

#include <cstdint>
#include <vector>

#include "game/BlockKind.h"

class ClassicStatus {
public:
    static constexpr int kRowLength = 13;

    // The next row, in random column order; position c feeds column queue c.
    std::vector<int32_t> GetNextBlock();

    std::vector<BlockKind> normalKinds{BlockKind::Normal, BlockKind::Triangle1, BlockKind::Triangle2,
                                       BlockKind::Triangle3, BlockKind::Triangle4};
    std::vector<BlockKind> itemKinds{BlockKind::DamageWidth, BlockKind::DamageHeight, BlockKind::DamageCross,
                                     BlockKind::Spread};
    std::vector<BlockKind> doubleKinds{BlockKind::NormalDouble};
    std::vector<int> normalWeights{80, 5, 5, 5, 5};
    std::vector<int> itemWeights{40, 30, 15, 15};
    std::vector<int> doubleWeights{100};

    // Bounds of the number of normal blocks in a row, raised by one every period up to a cap.
    int minCount = 3;
    int minCountCap = 8;
    int minCountPeriod = 20;
    int maxCount = 6;
    int maxCountCap = 11;
    int maxCountPeriod = 15;

    // Rows between item blocks.
    int itemGapMin = 3;
    int itemGapMax = 5;

    // Double-strength blocks: a first delay, how many in a row that has them, rows between.
    int doubleFirstDelay = 5;
    int doubleCountMin = 1;
    int doubleCountMax = 2;
    int doubleCountCap = 4;
    int doubleCountPeriod = 50;
    int doubleGapMin = 3;
    int doubleGapMax = 5;

    // Rows left until the next change; -1 until the first row starts them.
    int minCountTimer = -1;
    int maxCountTimer = -1;
    int itemTimer = -1;
    int doubleTimer = -1;
    int doubleCountTimer = -1;

    int level = 0;  // rows generated so far

private:
    static void RaiseEveryPeriod(int& timer, int period, int& value, int cap);
    static bool CountDownRandomGap(int& timer, int gapMin, int gapMax, int firstDelay);
    static BlockKind PickWeighted(const std::vector<BlockKind>& kinds, const std::vector<int>& weights);
    static void Shuffle(std::vector<int32_t>& row);
};
