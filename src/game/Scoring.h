#pragma once
// The play scene's scoring rules as plain functions of numbers: what a break scores in its shot's
// combo, the star base score a stage's stars are measured against, the stars a score earns and
// the reward points of a score. No scene, no manager: GameScene counts, these decide.

#include <vector>

namespace scoring {

inline constexpr int kBreakScoreUnit = 10;
inline constexpr int kStarCount = 3;

// The n-th break of a shot (its combo count) scores n * 10.
int BreakScore(int combo);

// What breaking this many blocks in one shot scores: 10, 20, 30, ... in turn.
int GroupScore(int breaks);

// The breakable blocks a stage holds: on the board, still queued in its columns, and the rows
// they stand in (queued entries count as rows of their own).
struct BreakableCount {
    int onBoard = 0;
    int queued = 0;
    int rows = 0;
};

// The score of a good game: a first shot that breaks `firstRate` of the board's breakable blocks,
// then shots that each break about `lineInter` rows' worth of what is left. When that share is
// below one block a shot breaks one, so the grouping always ends.
int StarBaseScore(const BreakableCount& count, float firstRate, int lineInter);

// Whether `score` reaches star `star` (0 to 2) of `starRates`, shares of the star base score.
bool ReachesStar(int score, int starBaseScore, const std::vector<float>& starRates, int star);

// The stars a won stage earns: 1 to 3.
int EarnedStars(int score, int starBaseScore, const std::vector<float>& starRates);

// Reward points for a score: one per whole divisor; none when the table gives no divisor.
int PointsForScore(int score, int divisor);

}  // namespace scoring
