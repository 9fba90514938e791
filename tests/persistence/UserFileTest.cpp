/*
 * Checks the player's save record as text and as a file. The parser lays the members it finds over
 * a default record and gives a record even for damaged text; reading the file gives null when
 * there is none. Two write calls are covered, one taking a record and one taking finished text.
 */
#include <gtest/gtest.h>

#include "GameTestFixture.h"

namespace {

// Compared as exact text and also parsed back, so a change to a default, to the member order or to
// the spacing shows up here.
constexpr const char* kFreshRecord =
    "{\"saveCount\":0,\"gold\":300,\"itemList\":[3,3,0,0],\"score\":[0,0],\"everydayEventIndex\":0,"
    "\"rewardScore\":0,\"ballIndex\":5,\"stageAccessCount\":0,\"reviewCount\":0,\"lastAccessEventTime\":0,"
    "\"ballList\":[0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],\"starList\":[]}";

UserInfo SeasonedPlayer() {
    UserInfo user;
    user.saveCount = 1234;
    user.gold = -7;
    user.itemList = {0, 12, 5, 99};
    user.score = {987654, 31};
    user.everydayEventIndex = 4;
    user.rewardScore = 399;
    user.ballIndex = 24;
    user.stageAccessCount = 16;
    user.reviewCount = 2;
    user.lastAccessEventTime = 4102444800LL;  // past the 32-bit range
    user.ballList.fill(true);
    // One gap in a full list shows that each ball keeps its own position.
    user.ballList[3] = false;
    user.starList = {3, 2, 1, 0, 3};
    return user;
}

class UserFileTest : public game_testing::GameTestFixture {
protected:
    FileManager& files() { return *FileManager::GetInstance(); }
};

TEST_F(UserFileTest, AFreshRecordSerialisesExactly) { EXPECT_EQ(files().ParseUserFile_ToStr(UserInfo()), kFreshRecord); }

TEST_F(UserFileTest, ARecordSurvivesTheRoundTrip) {
    const UserInfo user = SeasonedPlayer();
    EXPECT_EQ(*files().ParseUserFile_ToInfo(files().ParseUserFile_ToStr(user)), user);
    EXPECT_EQ(*files().ParseUserFile_ToInfo(kFreshRecord), UserInfo());
}

TEST_F(UserFileTest, MembersPresentOverlayTheDefaults) {
    UserInfo onlyGold;
    onlyGold.gold = 5;
    UserInfo twoBallsMore;
    // Ball 5 stays owned, because entries missing from a short list keep their defaults.
    twoBallsMore.ballList[0] = twoBallsMore.ballList[1] = true;
    UserInfo shortLists;
    // Only the first item count is replaced; 3, 0, 0 are the defaults. For score the surplus 3 and
    // 4 are dropped.
    shortLists.itemList = {7, 3, 0, 0};
    shortLists.score = {1, 2};
    UserInfo tenStars;
    tenStars.starList = {1, 2, 3, 0, 0, 3, 2, 1, 3, 3};
    UserInfo noBalls;
    // The zeros in its row also clear ball 5, and the two ones at the end lie past the last ball
    // and are ignored.
    noBalls.ballList.fill(false);

    const struct {
        const char* text;
        const UserInfo& expected;
    } cases[] = {
        {"{\"gold\":5}", onlyGold},
        {"{\"ballList\":[1,1]}", twoBallsMore},
        {"{\"itemList\":[7],\"score\":[1,2,3,4]}", shortLists},
        {"{\"starList\":[1,2,3,0,0,3,2,1,3,3]}", tenStars},
        {"{\"ballList\":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,1]}", noBalls},
    };
    for (const auto& c : cases) EXPECT_EQ(*files().ParseUserFile_ToInfo(c.text), c.expected) << c.text;
}

// A member of the wrong type, or a number too large for its field such as 99999999999, leaves that
// member at its default.
TEST_F(UserFileTest, DamagedTextGivesDefaultsWithoutCrashing) {
    for (const char* text : {"", "not json", "[1,2]", "{\"gold\":\"lots\",\"itemList\":3,\"starList\":{}}",
                             "{\"gold\":99999999999}"}) {
        const auto user = files().ParseUserFile_ToInfo(text);
        ASSERT_NE(user, nullptr) << text;
        EXPECT_EQ(*user, UserInfo()) << text;
    }
}

TEST_F(UserFileTest, WritesTheFileAndReadsItBack) {
    EXPECT_EQ(files().ReadUserFile(), nullptr);
    const UserInfo user = SeasonedPlayer();
    ASSERT_TRUE(files().WriteUserFile(user));
    EXPECT_EQ(ReadData("userInfo.json"), files().ParseUserFile_ToStr(user));
    EXPECT_EQ(*files().ReadUserFile(), user);
}

TEST_F(UserFileTest, ARestoredTextReplacesTheFileAsItStands) {
    files().WriteUserFile(SeasonedPlayer());
    // The explicit std::string selects the overload that writes the text as given, without adding
    // the absent members.
    ASSERT_TRUE(files().WriteUserFile(std::string("{\"saveCount\":9}")));
    EXPECT_EQ(ReadData("userInfo.json"), "{\"saveCount\":9}");
    EXPECT_EQ(files().ReadUserFile()->saveCount, 9);
}

}  // namespace
