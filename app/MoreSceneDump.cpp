/*
 * Copies a MoreScene's layout and shown games into a state dump.
 */
#include "app/MoreSceneDump.h"

#include "app/StateDump.h"
#include "promotion/MoreScene.h"

namespace tandrelle {

void describeMoreScene(const MoreScene& scene, StateDump& dump) {
    // The explicit std::string picks the text overload; a bare literal converts to bool more
    // readily.
    dump.set("layout", std::string(scene.Screen() == VANT_SCREEN_ROW ? "wide" : "tall"));
    std::vector<std::string> games;
    std::vector<std::string> installed;
    for (const _IconInfo& game : scene.ShownGames()) {
        games.push_back(game.package);
        if (game.state == 1) installed.push_back(game.package);
    }
    dump.set("games", games);
    dump.set("installed", installed);
}

}  // namespace tandrelle
