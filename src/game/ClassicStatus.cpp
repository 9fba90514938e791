#include "game/ClassicStatus.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/base/Random.h"

namespace {

constexpr int kTimerNotStarted = -1;

}  // namespace

std::vector<int32_t> ClassicStatus::GetNextBlock() {
    RaiseEveryPeriod(minCountTimer, minCountPeriod, minCount, minCountCap);
    RaiseEveryPeriod(maxCountTimer, maxCountPeriod, maxCount, maxCountCap);
    int normals = engine::Random::intInRange(minCount, maxCount);

    const int items = CountDownRandomGap(itemTimer, itemGapMin, itemGapMax, 0) ? 1 : 0;

    RaiseEveryPeriod(doubleCountTimer, doubleCountPeriod, doubleCountMax, doubleCountCap);
    int doubles = 0;
    if (CountDownRandomGap(doubleTimer, doubleGapMin, doubleGapMax, doubleFirstDelay)) {
        doubles = engine::Random::intInRange(doubleCountMin, doubleCountMax);
        normals -= doubles;
    }
    level += 1;

    std::vector<int32_t> row;
    row.reserve(kRowLength);
    for (int i = 0; i < normals; ++i) row.push_back(BlockCode(PickWeighted(normalKinds, normalWeights), level));
    for (int i = 0; i < items; ++i) row.push_back(BlockCode(PickWeighted(itemKinds, itemWeights), 0));
    for (int i = 0; i < doubles; ++i) row.push_back(BlockCode(PickWeighted(doubleKinds, doubleWeights), 2 * level));
    row.push_back(BlockCode(BlockKind::AddBall1, 0));
    row.resize(kRowLength, 0);
    Shuffle(row);
    return row;
}

// Starts the timer at the period on the first row; afterwards counts it down and, when it runs
// out, restarts it and raises the value by one up to the cap.
void ClassicStatus::RaiseEveryPeriod(int& timer, int period, int& value, int cap) {
    if (timer == kTimerNotStarted) {
        timer = period;
        return;
    }
    timer -= 1;
    if (timer >= 1) return;
    timer += period;
    value = std::min(value + 1, cap);
}

// Starts the timer at a random gap (plus the first delay) on the first row; afterwards counts
// it down and, when it runs out, adds a new random gap. True in the rows where it ran out.
bool ClassicStatus::CountDownRandomGap(int& timer, int gapMin, int gapMax, int firstDelay) {
    if (timer == kTimerNotStarted) {
        timer = engine::Random::intInRange(gapMin, gapMax) + firstDelay;
        return false;
    }
    timer -= 1;
    if (timer >= 1) return false;
    timer += engine::Random::intInRange(gapMin, gapMax);
    return true;
}

BlockKind ClassicStatus::PickWeighted(const std::vector<BlockKind>& kinds, const std::vector<int>& weights) {
    const size_t count = std::min(kinds.size(), weights.size());
    if (count == 0) return BlockKind::None;
    const int total = std::accumulate(weights.begin(), weights.begin() + count, 0);
    int r = engine::Random::intInRange(0, total - 1);
    for (size_t i = 0; i < count; ++i) {
        if (r < weights[i]) return kinds[i];
        r -= weights[i];
    }
    return kinds[count - 1];
}

// Fisher-Yates with the engine's generator, so a seeded run deals the same rows.
void ClassicStatus::Shuffle(std::vector<int32_t>& row) {
    for (int i = static_cast<int>(row.size()) - 1; i > 0; --i) std::swap(row[i], row[engine::Random::intInRange(0, i)]);
}
