/*
 * Plans a gauge run one step at a time, without keeping any state: each call covers the stretch to
 * the next step boundary or to `to`, whichever comes first. The caller continues from the returned
 * `end` with the time left over.
 */
#include "popups/RewardGaugePlan.h"

#include <algorithm>

namespace {
constexpr int kShownPresentKinds = 3;
constexpr int kFullPercent = 100;

// Multiplying before dividing keeps the integer result from dropping to 0: 250 points with a step
// of 100 give 50 * 100 / 100 = 50.
int PercentOfStep(int points, int step) { return (points % step) * kFullPercent / step; }
}  // namespace

// `step` and `rows` are both divisors, so neither may be 0.
RewardGaugeSegment PlanRewardGaugeSegment(int from, int to, float duration, int step, int rows) {
    RewardGaugeSegment segment;
    const int stepIndex = from / step;
    if (to / step == stepIndex) {
        segment.end = to;
        segment.time = duration;
    } else {
        // From 50 to 250 in 2 s with a step of 100, the segment ends at 100 and takes 2 * 50 / 200
        // = 0.5 s, its share of the points.
        segment.end = step * (stepIndex + 1);
        segment.time = duration * static_cast<float>(segment.end - from) / static_cast<float>(to - from);
        segment.more = segment.time != duration;
    }
    // Past the last row the presents start again from the first: with 3 rows, step 4 uses row 1.
    segment.presentRow = stepIndex % rows;
    segment.startPercent = PercentOfStep(from, step);
    // The first test keeps a run from 200 to 200 from lighting a present already passed. A
    // completed step needs the full 100 below, as the remainder at its end would give 0.
    segment.reached = from != segment.end && segment.end % step == 0;
    segment.targetPercent = segment.reached ? kFullPercent : PercentOfStep(segment.end, step);
    return segment;
}

ShownPresent ShownPresentOf(const std::vector<int>& row) {
    ShownPresent shown;
    const int columns = std::min(static_cast<int>(row.size()), kShownPresentKinds);
    // Later columns overwrite earlier ones, so {5, 0, 2} shows kind 2 with amount 2. An empty row,
    // or one without positive counts, stays at kind 0 with amount 0.
    for (int column = 0; column < columns; ++column)
        if (row[column] > 0) shown = {column, row[column]};
    return shown;
}
