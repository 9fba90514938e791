#pragma once
// The player's progress: one record held by the game state manager and mirrored in the save
// file "userInfo.json" (see FileManager). Fields start at the values a brand-new player has.

#include <array>
#include <cstdint>
#include <vector>

struct UserInfo {
    static constexpr int kBallSkinCount = 25;
    static constexpr int kDefaultBallIndex = 5;

    int32_t saveCount = 0;  // bumped on every save; a restored copy with a larger count wins
    int32_t gold = 300;     // the ruby balance
    std::vector<int32_t> itemList{3, 3, 0, 0};  // count held of each in-game item 0 to 3
    std::vector<int32_t> score{0, 0};           // [0] best classic score, [1] versus wins
    int32_t everydayEventIndex = 0;             // kept in the file and written back unchanged
    int32_t rewardScore = 0;                    // points toward the next reward present
    int32_t ballIndex = kDefaultBallIndex;      // the ball skin in use
    int32_t stageAccessCount = 0;               // stages started since the last review prompt
    int32_t reviewCount = 0;                    // review prompts used up
    int64_t lastAccessEventTime = 0;            // Unix seconds of the last treasure box taken
    std::array<bool, kBallSkinCount> ballList = OwnedByDefault();  // owned ball skins
    std::vector<int32_t> starList;  // best stars per stage, index = stage number - 1

    bool operator==(const UserInfo&) const = default;

private:
    static constexpr std::array<bool, kBallSkinCount> OwnedByDefault() {
        std::array<bool, kBallSkinCount> owned{};
        owned[kDefaultBallIndex] = true;
        return owned;
    }
};
