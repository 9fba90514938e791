// The bridge's requests: every operation reaches the host with its id and arguments.

#include <functional>

#include "GameTestFixture.h"
#include "bridge/HostRequestId.h"
#include "bridge/NetworkManager.h"

namespace game_testing {
namespace {

using Form = SentMessage::Form;

// One row of the table: `send` makes the call and the other fields say what the host must have
// recorded for it. There is no field for the third integer, because the loop expects it to be 0
// for every row.
struct RequestCase {
    const char* name;
    std::function<void(NetworkManager*)> send;
    int id;
    Form form;
    int a;
    int b;
    std::string text;
};

class NetworkManagerSendTest : public GameTestFixture {
protected:
    NetworkManager* Bridge() { return NetworkManager::GetInstance(); }
};

// All rows run in one test against the same bridge and host, so the name given to SCOPED_TRACE is
// what tells which request failed.
TEST_F(NetworkManagerSendTest, EveryRequestSendsItsIdAndArguments) {
    // Where a call takes a constant, the row expects the number that reaches the host:
    // SendLeaderboardRecode(LEADERBOARD_VERSUS_WIN, 17) must arrive as id 77 with a = 2 and b =
    // 17. Renumbering that constant would therefore break its row. Text rows expect 0 in the
    // integers, and integer rows an empty text.
    const std::vector<RequestCase> cases{
        {"SendMultiplay", [](NetworkManager* n) { n->SendMultiplay(); }, 20, Form::kIntegers, 0, 0, ""},
        {"SendGameStandby", [](NetworkManager* n) { n->SendGameStandby(); }, 22, Form::kIntegers, 0, 0, ""},
        {"SendGameRemainBlock", [](NetworkManager* n) { n->SendGameRemainBlock(70012); }, 23, Form::kIntegers, 70012, 0, ""},
        {"SendGameRematch", [](NetworkManager* n) { n->SendGameRematch(); }, 27, Form::kIntegers, 0, 0, ""},
        {"SendGameExit", [](NetworkManager* n) { n->SendGameExit(); }, 28, Form::kIntegers, 0, 0, ""},
        {"SendGameStartRematch", [](NetworkManager* n) { n->SendGameStartRematch(); }, 29, Form::kIntegers, 0, 0, ""},
        {"SendUUID", [](NetworkManager* n) { n->SendUUID("0A1B2C3D4E5F"); }, 35, Form::kText, 0, 0, "0A1B2C3D4E5F"},
        {"SendAppName", [](NetworkManager* n) { n->SendAppName(); }, 36, Form::kIntegers, 0, 0, ""},
        {"SendAppVersion", [](NetworkManager* n) { n->SendAppVersion(); }, 37, Form::kIntegers, 0, 0, ""},
        {"SendSignIn", [](NetworkManager* n) { n->SendSignIn(); }, 40, Form::kIntegers, 0, 0, ""},
        {"SendSignOut", [](NetworkManager* n) { n->SendSignOut(); }, 41, Form::kIntegers, 0, 0, ""},
        {"SendGooglePlayLoad", [](NetworkManager* n) { n->SendGooglePlayLoad(); }, 43, Form::kIntegers, 0, 0, ""},
        {"SendReward", [](NetworkManager* n) { n->SendReward(); }, 53, Form::kIntegers, 0, 0, ""},
        {"SendInvatefriends", [](NetworkManager* n) { n->SendInvatefriends(); }, 60, Form::kIntegers, 0, 0, ""},
        {"SendInvates", [](NetworkManager* n) { n->SendInvates(); }, 61, Form::kIntegers, 0, 0, ""},
        {"SendLeaderboards", [](NetworkManager* n) { n->SendLeaderboards(); }, 70, Form::kIntegers, 0, 0, ""},
        {"SendAchivements", [](NetworkManager* n) { n->SendAchivements(); }, 71, Form::kIntegers, 0, 0, ""},
        {"SendLeaderboardRecode", [](NetworkManager* n) { n->SendLeaderboardRecode(LEADERBOARD_VERSUS_WIN, 17); }, 77, Form::kIntegers, 2, 17, ""},
        {"SendAchievementRecode", [](NetworkManager* n) { n->SendAchievementRecode(ACHIEVEMENT_STAR_500); }, 78, Form::kIntegers, 2, 0, ""},
        {"SendShowMidAd", [](NetworkManager* n) { n->SendShowMidAd(); }, 80, Form::kIntegers, 0, 0, ""},
        {"SendHideMidAd", [](NetworkManager* n) { n->SendHideMidAd(); }, 81, Form::kIntegers, 0, 0, ""},
        {"SendShowBarAd", [](NetworkManager* n) { n->SendShowBarAd(); }, 82, Form::kIntegers, 0, 0, ""},
        {"SendHideBarAd", [](NetworkManager* n) { n->SendHideBarAd(); }, 83, Form::kIntegers, 0, 0, ""},
        {"SendFullAd", [](NetworkManager* n) { n->SendFullAd(); }, 84, Form::kIntegers, 0, 0, ""},
        {"SendRewardAd", [](NetworkManager* n) { n->SendRewardAd(); }, 85, Form::kIntegers, 0, 0, ""},
        {"SendFacebook", [](NetworkManager* n) { n->SendFacebook(); }, 90, Form::kIntegers, 0, 0, ""},
        {"SendYoutube", [](NetworkManager* n) { n->SendYoutube(); }, 91, Form::kIntegers, 0, 0, ""},
        {"SendShare", [](NetworkManager* n) { n->SendShare(); }, 92, Form::kIntegers, 0, 0, ""},
        {"SendToastMessage", [](NetworkManager* n) { n->SendToastMessage("Hello"); }, 93, Form::kText, 0, 0, "Hello"},
        {"SendQuickToastMessage", [](NetworkManager* n) { n->SendQuickToastMessage("Hi"); }, 94, Form::kText, 0, 0, "Hi"},
        {"SendReview", [](NetworkManager* n) { n->SendReview("com.vantorel.ricobolt4"); }, 102, Form::kText, 0, 0, "com.vantorel.ricobolt4"},
        {"SendMoreGame", [](NetworkManager* n) { n->SendMoreGame(); }, 103, Form::kIntegers, 0, 0, ""},
        {"SendHelp", [](NetworkManager* n) { n->SendHelp(); }, 118, Form::kIntegers, 0, 0, ""},
    };
    for (const RequestCase& request : cases) {
        SCOPED_TRACE(request.name);
        // The host's record grows with each message, so without this the second row would find two
        // messages and fail the size check.
        Host().Clear();
        request.send(Bridge());
        // An assertion that ends the test, because reading the first message of an empty record
        // would be out of bounds. The rows after a failing one are then not tried.
        ASSERT_EQ(Host().Sent().size(), 1u);
        const SentMessage& sent = Host().Sent()[0];
        EXPECT_EQ(sent.id, request.id);
        EXPECT_EQ(sent.form, request.form);
        EXPECT_EQ(sent.a, request.a);
        EXPECT_EQ(sent.b, request.b);
        EXPECT_EQ(sent.c, 0);
        EXPECT_EQ(sent.text, request.text);
    }
}

TEST_F(NetworkManagerSendTest, MapIndexIsANormalMapFrom51To100) {
    // One call shows one index, so fifty are made to sample the range. Both ends are allowed, and
    // nothing requires that every map turns up.
    for (int i = 0; i < 50; ++i) Bridge()->SendMultiplay_MapIndex();
    ASSERT_EQ(Host().Count(kRequestMultiplayMapIndex), 50);
    for (const SentMessage& sent : Host().Sent()) {
        EXPECT_GE(sent.a, 51);
        EXPECT_LE(sent.a, 100);
    }
}

TEST_F(NetworkManagerSendTest, CloudUploadCarriesTheUserRecordAsTheSaveFileText) {
    UserInfo* user = MainManager::GetInstance()->GetUser();
    user->gold = 1234;
    user->starList = {3, 2, 1};
    Bridge()->SendGooglePlaySave();
    const SentMessage sent = Host().Last(kRequestGooglePlaySave);
    EXPECT_EQ(sent.form, Form::kText);
    EXPECT_EQ(sent.text, FileManager::GetInstance()->ParseUserFile_ToStr(*user));
    // The comparison above would still hold if the serialiser left the gold out, since the
    // expected text comes from that same function. This line ties the text to the 1234 set above.
    EXPECT_NE(sent.text.find("\"gold\":1234"), std::string::npos);
}

TEST_F(NetworkManagerSendTest, ByteFormHandsOverExactly32Bytes) {
    std::vector<signed char> bytes(40);
    // Each byte holds its own index, 0 to 39, and the buffer is longer than what is sent, so one
    // byte too many, too few or out of place would show. SendInterMsg gets a pointer without a
    // length here, so a caller has to provide at least 32 readable bytes.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<signed char>(i);
    Bridge()->SendInterMsg(50, bytes.data());
    const SentMessage sent = Host().Last(50);
    EXPECT_EQ(sent.form, Form::kBytes);
    EXPECT_EQ(sent.bytes, std::vector<signed char>(bytes.begin(), bytes.begin() + 32));
}

TEST_F(NetworkManagerSendTest, RequestsAreLoggedFirstAndDroppedWithoutAHost) {
    // The host object outlives its removal, so its record can still be read below to show that
    // nothing reached it.
    HostConnection::Uninstall(&Host());
    Bridge()->SendInterMsg(84, 1, 2);
    Bridge()->SendToastMessage("nobody listens");
    EXPECT_TRUE(Host().Sent().empty());
    // The call passes an id and two integers, and the line shows a third, 0, for the one left out.
    EXPECT_TRUE(engine::Log::contains("NetworkManager::JniMessage = 84 1 2 0"));
    EXPECT_TRUE(engine::Log::contains("NetworkManager::JniMessage(String) = 93 nobody listens"));
}

}  // namespace
}  // namespace game_testing
