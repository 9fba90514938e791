#include "host/RecordLines.h"

#include <algorithm>

#include "host/GameServiceRecords.h"
#include "bridge/HostRequestId.h"
#include "core/MainManager.h"
#include "core/TextManager.h"

namespace record_lines {
namespace {

constexpr int kClassicBestSlot = 0;
constexpr int kVersusWinsSlot = 1;

std::string Text(GlobalTextList id) { return TextManager::GetInstance()->GetText(id); }

int Best(const GameServiceRecords& records, int leaderboard, int local) {
    const auto held = records.Leaderboards().find(leaderboard);
    return held == records.Leaderboards().end() ? local : std::max(local, held->second);
}

std::string WithNumber(std::string text, int number) {
    const size_t at = text.find("{n}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(number));
    return text;
}

}  // namespace

std::vector<RecordListPanel::Line> Leaderboards(const GameServiceRecords& records) {
    const MainManager* main = MainManager::GetInstance();
    return {
        {Text(TEXT_CLASSIC_BEST), std::to_string(Best(records, LEADERBOARD_CLASSIC_SCORE, main->GetScore(kClassicBestSlot)))},
        {Text(TEXT_STAGES_CLEARED), std::to_string(main->GetStageClearIndex() + 1)},
        {Text(TEXT_STARS), std::to_string(Best(records, LEADERBOARD_TOTAL_STAR, main->GetTotalStar()))},
        {Text(TEXT_VERSUS_WINS), std::to_string(Best(records, LEADERBOARD_VERSUS_WIN, main->GetScore(kVersusWinsSlot)))},
    };
}

std::vector<RecordListPanel::Line> Achievements(const GameServiceRecords& records) {
    std::vector<RecordListPanel::Line> lines;
    for (const MainManager::StarAchievement& star : MainManager::StarAchievements()) {
        const bool unlocked = records.Achievements().count(star.achievement) > 0;
        lines.push_back({WithNumber(Text(TEXT_STAR_ACHIEVEMENT), star.minimumStars), unlocked ? "★" : "☆"});
    }
    return lines;
}

}  // namespace record_lines
