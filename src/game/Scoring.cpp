#include "game/Scoring.h"

#include <algorithm>

namespace scoring {

namespace {
// The shares of the star rates are given to two decimals but stored as floats (0.6f is a little
// above 0.6), so a score exactly at a share must not fall short by the rounding.
constexpr double kStarRateTolerance = 1e-3;
}  // namespace

int BreakScore(int combo) { return combo * kBreakScoreUnit; }

int GroupScore(int breaks) { return breaks * (breaks + 1) / 2 * kBreakScoreUnit; }

int StarBaseScore(const BreakableCount& count, float firstRate, int lineInter) {
    const int firstGroup = static_cast<int>(count.onBoard * firstRate);
    int left = count.onBoard + count.queued - firstGroup;
    int score = GroupScore(firstGroup);
    if (left <= 0) return score;
    const float step = lineInter * (static_cast<float>(left) / static_cast<float>(count.rows));
    while (left > 0) {
        const int group = left < step ? left : std::max(1, static_cast<int>(step));
        score += GroupScore(group);
        left -= group;
    }
    return score;
}

bool ReachesStar(int score, int starBaseScore, const std::vector<float>& starRates, int star) {
    if (star < 0 || star >= static_cast<int>(starRates.size())) return false;
    const double share = static_cast<double>(starRates[star]) * starBaseScore;
    return score >= share - kStarRateTolerance;
}

int EarnedStars(int score, int starBaseScore, const std::vector<float>& starRates) {
    for (int star = kStarCount - 1; star > 0; --star)
        if (ReachesStar(score, starBaseScore, starRates, star)) return star + 1;
    return 1;  // a won stage has at least its first star
}

int PointsForScore(int score, int divisor) { return divisor > 0 ? score / divisor : 0; }

}  // namespace scoring
