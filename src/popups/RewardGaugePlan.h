#pragma once
// How the result popup's reward gauge runs from the points held before a game to those held
// after it: one segment per step of presentScoreStep points, each filling the gauge towards the
// present of that step and lighting it when the step is completed.

#include <vector>

struct RewardGaugeSegment {
    int end = 0;             // points at which this segment stops
    float time = 0.f;        // seconds the segment takes
    bool more = false;       // another segment follows from `end`
    bool reached = false;    // the segment completes a step: its present lights up
    int startPercent = 0;    // gauge at the start of the segment
    int targetPercent = 0;   // gauge at its end
    int presentRow = 0;      // row of the present table the segment fills towards
};

// The first segment of a run from `from` to `to` points (0 <= from <= to) over `duration`
// seconds, with presents every `step` points and `rows` rows of presents.
RewardGaugeSegment PlanRewardGaugeSegment(int from, int to, float duration, int step, int rows);

// What the gauge shows of a present row {rubies, item 0, item 1, ...}: the last of the first
// three columns with a positive count (0 rubies, 1 item 0, 2 item 1) and that count.
struct ShownPresent {
    int kind = 0;
    int amount = 0;
};
ShownPresent ShownPresentOf(const std::vector<int>& row);
