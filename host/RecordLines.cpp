/*
 * Turns the game's own records and the values held by the host into label and value rows for the
 * list panel. Both functions build their rows from the current values at each call and keep
 * nothing, so an open panel does not follow later changes.
 */
#include "host/RecordLines.h"

#include <algorithm>

#include "bridge/GameForHost.h"
#include "bridge/HostRequestId.h"
#include "host/GameServiceRecords.h"

namespace record_lines {
namespace {

using game_for_host::Words;

// With 120 kept by the game and 150 held by the host the result is 150; with no held entry it is
// 120.
int Best(const GameServiceRecords& records, int leaderboard, int local) {
    const auto held = records.Leaderboards().find(leaderboard);
    return held == records.Leaderboards().end() ? local : std::max(local, held->second);
}

// Replaces the first "{n}", three characters long; a translation without it comes back unchanged.
std::string WithNumber(std::string text, int number) {
    const size_t at = text.find("{n}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(number));
    return text;
}

}  // namespace

std::vector<RecordListPanel::Line> Leaderboards(const GameServiceRecords& records) {
    const game_for_host::PlayerRecords own = game_for_host::Records();
    // Stages cleared comes straight from the game, while the other three rows go through Best.
    return {
        {Words(TEXT_CLASSIC_BEST), std::to_string(Best(records, LEADERBOARD_CLASSIC_SCORE, own.classicBest))},
        {Words(TEXT_STAGES_CLEARED), std::to_string(own.stagesCleared)},
        {Words(TEXT_STARS), std::to_string(Best(records, LEADERBOARD_TOTAL_STAR, own.totalStars))},
        {Words(TEXT_VERSUS_WINS), std::to_string(Best(records, LEADERBOARD_VERSUS_WIN, own.versusWins))},
    };
}

std::vector<RecordListPanel::Line> Achievements(const GameServiceRecords& records) {
    std::vector<RecordListPanel::Line> lines;
    for (const game_for_host::StarAchievement& star : game_for_host::StarAchievements()) {
        const bool unlocked = records.Achievements().count(star.achievement) > 0;
        // Achievements still locked are listed too, with a hollow star.
        lines.push_back({WithNumber(Words(TEXT_STAR_ACHIEVEMENT), star.minimumStars), unlocked ? "★" : "☆"});
    }
    return lines;
}

}  // namespace record_lines
