#pragma once
// What the desktop host's own screens read of the game, besides the entry points: the game's
// words by id in the player's language, the player's records, the help pages, and the guarded
// reading of outside JSON the game uses for its own files. The host includes nothing else of
// the game, as the phone's host, which only ever sees the entry points and the messages.

#include <json/value.h>

#include <string>
#include <vector>

#include "core/GlobalTextList.h"
#include "engine/base/Ref.h"

namespace engine {
class Node;
}

namespace game_for_host {

// The game's text `id` in the player's language.
std::string Words(GlobalTextList id);

// The player's records as the game keeps them.
struct PlayerRecords {
    int classicBest = 0;
    int stagesCleared = 0;  // the count shown as "stages cleared": the highest stage reached
    int totalStars = 0;
    int versusWins = 0;
};
PlayerRecords Records();

// A star achievement: its id and the total stars it needs.
struct StarAchievement {
    int achievement = 0;
    int minimumStars = 0;
};
// Every star achievement, in the order the game reports them.
std::vector<StarAchievement> StarAchievements();

// The game's help pages as a layer to put over the running scene; they remove themselves when
// the player closes them.
engine::RefPtr<engine::Node> CreateHelpPages();

// The game's guarded JSON reading (common/JsonDocument.h): true when `text` is one JSON object
// within the nesting limit, then held in `root`.
bool ParseJsonObject(const std::string& text, Json::Value& root);

}  // namespace game_for_host
