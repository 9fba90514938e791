// Cloud saves delivered by the host: adopted only when saved more often than the local record.

#include "BridgeTestSupport.h"
#include "GameTestFixture.h"
#include "bridge/HostRequestId.h"

namespace game_testing {
namespace {

// Hands cloud texts to the load entry point and looks for the traces of an adopted save: the user
// file, the gold in memory, an 'r' message to the listeners and a save request to the host. The
// texts come from ParseUserFile_ToStr, and the local count is set only in memory, so a user file
// found afterwards comes from the adoption.
class NetworkManagerCloudTest : public GameTestFixture {
protected:
    void SetLocalSaveCount(int count) { MainManager::GetInstance()->GetUser()->saveCount = count; }
    static std::string CloudText(int saveCount, int gold) {
        UserInfo cloud;
        cloud.saveCount = saveCount;
        cloud.gold = gold;
        cloud.starList = {3, 3, 2};
        return FileManager::GetInstance()->ParseUserFile_ToStr(cloud);
    }
    static void DeliverCloudSave(const std::string& text) {
        Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlaySavedgameLoad(nullptr, nullptr, text.c_str());
    }
};

TEST_F(NetworkManagerCloudTest, ASaveWithAHigherCountReplacesTheLocalOneAndIsUploadedAgain) {
    SetLocalSaveCount(3);
    RecordingListeners listeners(1);
    const std::string text = CloudText(4, 999);
    DeliverCloudSave(text);
    // The file holds exactly the delivered text, so adopting a save does not raise its count of 4.
    EXPECT_EQ(ReadData("userInfo.json"), text);
    EXPECT_EQ(MainManager::GetInstance()->GetGold(), 999);
    // The three stages of the cloud save add up: 3 + 3 + 2 = 8.
    EXPECT_EQ(MainManager::GetInstance()->GetTotalStar(), 8);
    ASSERT_EQ(listeners.All().size(), 1u);
    EXPECT_EQ(listeners.All()[0].bytes[0], 'r');
    EXPECT_EQ(Host().SentIds(), (std::vector<int>{kRequestGooglePlaySave}));
    EXPECT_EQ(Host().Sent()[0].text, text);
}

TEST_F(NetworkManagerCloudTest, SavesThatAreNotNewerOrNotReadableChangeNothing) {
    struct Case {
        const char* name;
        int localCount;
        std::string text;
    };
    // An equal count is not newer, so 5 against 5 keeps the local record. The last three cases
    // start from a local count of 0, so they are refused for their form and not for their count:
    // the cut-off text even names a count of 9.
    const std::vector<Case> cases{
        {"equal count", 5, CloudText(5, 999)},
        {"lower count", 6, CloudText(5, 999)},
        {"empty text", 0, ""},
        {"not JSON", 0, "{\"saveCount\":9,"},
        {"JSON but not an object", 0, "[9]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host().Clear();
        SetLocalSaveCount(c.localCount);
        RecordingListeners listeners(1);
        const int goldBefore = MainManager::GetInstance()->GetGold();
        DeliverCloudSave(c.text);
        EXPECT_FALSE(DataExists("userInfo.json"));
        EXPECT_EQ(MainManager::GetInstance()->GetGold(), goldBefore);
        EXPECT_TRUE(listeners.All().empty());
        EXPECT_TRUE(Host().Sent().empty());
    }
}

}  // namespace
}  // namespace game_testing
