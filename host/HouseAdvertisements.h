#pragma once
// The desktop's advertisements are house advertisements for the maker's other games (the
// sample cross-promotion set shipped with the assets, "promotion-sample/"): each shows one
// game's icon and name under the caption "Also from Vantorel", the next game at every showing.
// Without the set in the assets there is nothing to show, and the places stay empty.

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
}

namespace house_ads {

struct HouseGame {
    std::string package;
    std::string name;
    std::string icon;  // the picture's asset path
};

// The games of "promotion-sample/games.json" whose icons are in the assets, read at
// construction; none (with a log line) when the set is missing or unreadable.
class HouseGames {
public:
    HouseGames();
    // The next game in turn, from the first again after the last; nothing when there are none.
    std::optional<HouseGame> Next();
    size_t Count() const { return games_.size(); }

private:
    std::vector<HouseGame> games_;
    size_t next_ = 0;
};

// The slim strip along the bottom edge (720 x 34).
engine::RefPtr<engine::Node> MakeBanner(const HouseGame& game);
// The mid-size panel (600 x 360, centred at (360, 900)).
engine::RefPtr<engine::Node> MakePanel(const HouseGame& game);
// A whole screen (720 x 1280) for the full-screen and the rewarded advertisements; `footer`
// is the text near the bottom (returned through `footerLabel` when asked for).
engine::RefPtr<engine::Node> MakeScreen(const HouseGame& game, const std::string& footer,
                                        engine::Label** footerLabel = nullptr);

}  // namespace house_ads
