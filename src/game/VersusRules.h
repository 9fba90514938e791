#pragma once
// The numbers of a versus match that both sides and the recorded opponent agree on: the status
// value the players exchange, the maps a match may use, who wins, and the pace rule that moves an
// opponent who is not there. The result codes are the game's own (GameSceneNumbers.h).

#include <algorithm>
#include <cstdint>

#include "common/MatchEnd.h"
#include "game/GameSceneNumbers.h"

namespace versus {

// Matches are played on the normal maps 51 to 100.
inline constexpr int kFirstMap = 51;
inline constexpr int kLastMap = 100;

// The status value: ball skin * 10000 + remaining blocks.
inline constexpr int kSkinFactor = 10000;
inline int32_t StatusValue(int ballSkin, int remainingBlocks) { return ballSkin * kSkinFactor + remainingBlocks; }
inline int CountOfStatus(int32_t status) { return status % kSkinFactor; }
inline int SkinOfStatus(int32_t status) { return status / kSkinFactor; }

// A match decided by its counts: cleared when either is 0, else on time.
inline MatchEnd EndOfCounts(int ownRemaining, int opponentRemaining) {
    return ownRemaining <= 0 || opponentRemaining <= 0 ? MatchEnd::Cleared : MatchEnd::Time;
}

// A live side that has finished waits this long for the host's verdict, then judges on its own
// counts (a host that does not referee, or a room lost meanwhile).
inline constexpr float kVerdictWaitSeconds = 6.f;

// Fewer blocks left wins.
inline GameResult OutcomeOf(int ownRemaining, int opponentRemaining) {
    if (ownRemaining < opponentRemaining) return kWon;
    if (ownRemaining > opponentRemaining) return kLost;
    return kDraw;
}

// The most blocks a recorded opponent breaks at one report: from 0 to this many, drawn evenly.
// Behind the player it catches up by a share of the gap (at least 2 + 1); ahead or level it
// keeps a slow pace that a lead slows further. Divisions truncate toward zero, as the integer
// division of C++ does.
inline int PaceRuleLimit(int own, int opponent, int leadDivisor, int countDivisor) {
    if (leadDivisor == 0 || countDivisor == 0) return 1;  // a broken table: the slowest pace
    if (own < opponent) return std::max((opponent - own) / leadDivisor, 2) + 1;
    return std::max(opponent / countDivisor + (opponent - own) / leadDivisor, 0) + 1;
}

}  // namespace versus
