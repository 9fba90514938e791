/*
 * Answers the host's questions by forwarding each one to the game's own singletons and static
 * functions, and keeps no state here. Texts, records and achievements go out as copies.
 */
#include "bridge/GameForHost.h"

#include "common/JsonDocument.h"
#include "core/MainManager.h"
#include "core/SceneRouter.h"
#include "core/TextManager.h"
#include "engine/scene/Node.h"

namespace game_for_host {
namespace {
// The save's score slots.
constexpr int kClassicBestSlot = 0;
constexpr int kVersusWinsSlot = 1;
}  // namespace

std::string Words(GlobalTextList id) { return TextManager::GetInstance()->GetText(id); }

PlayerRecords Records() {
    const MainManager* main = MainManager::GetInstance();
    // The clear index counts from zero, hence + 1: index 11 is reported as 12. The values fill
    // PlayerRecords by position, so their order must follow its fields.
    return {main->GetScore(kClassicBestSlot), main->GetStageClearIndex() + 1, main->GetTotalStar(),
            main->GetScore(kVersusWinsSlot)};
}

std::vector<StarAchievement> StarAchievements() {
    std::vector<StarAchievement> achievements;
    for (const MainManager::StarAchievement& star : MainManager::StarAchievements())
        achievements.push_back({star.achievement, star.minimumStars});
    return achievements;
}

engine::RefPtr<engine::Node> CreateHelpPages() { return SceneRouter::CreateHelpPages(); }

// The leading :: reaches the game's global function; without it this function would call itself
// without end.
bool ParseJsonObject(const std::string& text, Json::Value& root) { return ::ParseJsonObject(text, root); }

}  // namespace game_for_host
