#pragma once
// What the desktop's leaderboards and achievements panels list, in the player's language: the
// player's own records as the game keeps them (classic best, stages cleared, stars, versus
// wins; a leaderboard value the host holds counts where it is higher), and every star
// achievement, marked when the game has reported it.

#include <string>
#include <vector>

#include "host/RecordListPanel.h"

class GameServiceRecords;

namespace record_lines {

std::vector<RecordListPanel::Line> Leaderboards(const GameServiceRecords& records);
std::vector<RecordListPanel::Line> Achievements(const GameServiceRecords& records);

}  // namespace record_lines
