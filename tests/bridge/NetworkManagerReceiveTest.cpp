// Host messages: the bridge's own effect of each kind, the listeners, and messages too short
// for their kind.

#include "BridgeTestSupport.h"
#include "GameTestFixture.h"
#include "bridge/HostRequestId.h"
#include "engine/scene/Scene.h"

namespace game_testing {
namespace {

// Sends byte messages through the exported entry point and checks four places for their effect:
// the bridge's flags, the user record, the requests recorded by the fake host and the messages
// heard by listeners. The bridge and MainManager are shared by all steps of a test, so steps build
// on each other's state, and Host().Clear() marks where a new step begins. Messages whose length
// does not fit their kind are built by hand with Bytes; the others mostly come from HostMessage.
class NetworkManagerReceiveTest : public GameTestFixture {
protected:
    NetworkManager* Bridge() { return NetworkManager::GetInstance(); }
    MainManager* Main() { return MainManager::GetInstance(); }
    int SavedCount() { return FileManager::GetInstance()->ReadUserFile() ? Main()->GetUser()->saveCount : 0; }
};

// One complete message of every kind the bridge knows, plus one it does not.
std::vector<std::vector<signed char>> OneMessageOfEveryKind() {
    return {HostMessage::Make('a'),         HostMessage::Make('b'),
            HostMessage::MakeMatchStart(7, "kr|Me"), HostMessage::MakeInt32('e', 50012),
            HostMessage::Make('i'),         HostMessage::Make('j'),
            HostMessage::Make('n'),         HostMessage::MakeSignIn(true),
            HostMessage::Make('r'),         HostMessage::Make('s'),
            HostMessage::Make('t'),         HostMessage::Make('u'),
            HostMessage::MakeInt32('w', 10), HostMessage::Make('x'),
            HostMessage::Make('y'),         HostMessage::Make('Q')};
}

TEST_F(NetworkManagerReceiveTest, EveryKindReachesEveryListenerOnceInAddressOrder) {
    RecordingListeners listeners(4);
    for (const std::vector<signed char>& message : OneMessageOfEveryKind()) {
        SCOPED_TRACE(std::string(1, static_cast<char>(message[0])));
        listeners.Clear();
        Deliver(message);
        // One comparison covers both claims: an owner left out or called twice changes the list's
        // length, and a wrong order changes its content.
        EXPECT_EQ(listeners.Order(), listeners.AddressOrder());
        for (const RecordingListeners::Heard& heard : listeners.All()) {
            // Kinds of one byte are compared over two, as the listeners record at least two; 'w'
            // is compared over its five.
            const size_t length = std::max<size_t>(HostMessage::MinimumLength(message[0]), 2);
            EXPECT_EQ(heard.bytes, std::vector<signed char>(message.begin(), message.begin() + length));
        }
    }
}

TEST_F(NetworkManagerReceiveTest, RegistryKeepsTheFirstCallbackAndIgnoresUnknownOwners) {
    engine::RefPtr<engine::Node> owner = engine::Node::create();
    engine::RefPtr<engine::Node> stranger = engine::Node::create();
    std::string heard;
    Bridge()->PushRefreshCallback(owner, [&](signed char*) { heard += "first"; });
    // A second callback for the same owner neither replaces the first nor joins it, so heard would
    // become "second" or "firstsecond" if that rule broke.
    Bridge()->PushRefreshCallback(owner, [&](signed char*) { heard += "second"; });
    // Removing an owner that was not registered must leave the other entry alone; the message that
    // follows proves it.
    Bridge()->PopRefreshCallback(stranger);
    Deliver(HostMessage::Make('a'));
    EXPECT_EQ(heard, "first");
    Bridge()->PopRefreshCallback(owner);
    Deliver(HostMessage::Make('a'));
    EXPECT_EQ(heard, "first");
    EXPECT_EQ(Bridge()->GetRefreshCallbackCount(), 0u);
}

TEST_F(NetworkManagerReceiveTest, SignInReportsAchievementsAndLeaderboardsOnlyOnceInitialised) {
    Main()->GetUser()->starList = std::vector<int>(50, 3);  // 150 stars: achievements 0 and 1
    // Before initialisation the sign-in is remembered and logged, but nothing is reported to the
    // host.
    Deliver(HostMessage::MakeSignIn(true));
    EXPECT_TRUE(Bridge()->signedIn);
    EXPECT_TRUE(Host().Sent().empty());
    EXPECT_TRUE(engine::Log::contains("Sign In"));

    Main()->initialised = true;
    Deliver(HostMessage::MakeSignIn(true));
    // The achievements come first, at positions 0 and 1, followed by three leaderboard records.
    // Position 2 is therefore the first leaderboard record, and its b carries the star total of 50
    // * 3 = 150.
    EXPECT_EQ(Host().SentIds(), (std::vector<int>{78, 78, 77, 77, 77}));
    EXPECT_EQ(Host().Sent()[1].a, ACHIEVEMENT_STAR_100);
    EXPECT_EQ(Host().Last(kRequestLeaderboardRecord).a, LEADERBOARD_VERSUS_WIN);
    EXPECT_EQ(Host().Sent()[2].b, 150);

    Host().Clear();
    // Signing out sends no reports even though the game is initialised by now.
    Deliver(HostMessage::MakeSignIn(false));
    EXPECT_FALSE(Bridge()->signedIn);
    EXPECT_TRUE(Host().Sent().empty());
    EXPECT_TRUE(engine::Log::contains("Sign Out"));
}

TEST_F(NetworkManagerReceiveTest, RubyGrantAddsOnlyPositiveAmountsAndSavesWithEveryReport) {
    struct Case {
        std::vector<signed char> message;
        int added;
    };
    // The four bytes after 'w' form a signed number, highest byte first: 0x0000012C is 256 + 44 =
    // 300 and 0x00010000 is 65536. With the top bit set the number is negative, so 0x80000000 adds
    // nothing.
    const std::vector<Case> cases{
        {Bytes({'w', 0x00, 0x00, 0x01, 0x2C}), 300},
        {Bytes({'w', 0x00, 0x01, 0x00, 0x00}), 65536},
        {Bytes({'w', 0x80, 0x00, 0x00, 0x00}), 0},
        {Bytes({'w', 0xFF, 0xFF, 0xFF, 0xFF}), 0},  // -1
        {Bytes({'w', 0x00, 0x00, 0x00, 0x00}), 0},
    };
    for (const Case& grant : cases) {
        SCOPED_TRACE(grant.added);
        Host().Clear();
        RecordingListeners listeners(1);
        // Read again in each round, because the gold and the save count carry over from one case
        // to the next.
        const int goldBefore = Main()->GetGold();
        const int savesBefore = Main()->GetUser()->saveCount;
        Deliver(grant.message);
        EXPECT_EQ(Main()->GetGold(), goldBefore + grant.added);
        // Listeners hear the message even when the bridge pays nothing for it.
        EXPECT_EQ(listeners.All().size(), 1u);
        if (grant.added > 0) {
            // A paid grant is saved exactly once; a refused one must leave the count alone, or the
            // local record would look newer than it is when compared with a cloud save.
            EXPECT_EQ(Main()->GetUser()->saveCount, savesBefore + 1);
            EXPECT_EQ(Host().Count(kRequestGooglePlaySave), 1);
            EXPECT_EQ(Host().Count(kRequestLeaderboardRecord), 3);
            EXPECT_TRUE(DataExists("hardwareInfo.json"));
        } else {
            EXPECT_EQ(Main()->GetUser()->saveCount, savesBefore);
            EXPECT_TRUE(Host().Sent().empty());
        }
    }
}

TEST_F(NetworkManagerReceiveTest, AHugeRubyGrantSavesTheLimitNotADebt) {
    // 0x7FFFFFFF is the largest 32-bit signed number. With even one ruby already held, a plain sum
    // would pass it, so the result has to stop at the limit.
    Deliver(Bytes({'w', 0x7F, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Main()->GetGold(), 0x7FFFFFFF);
    // The limit is checked in the user record and in the written file too, since a sum cut only
    // when it is read could still be stored wrongly.
    EXPECT_EQ(Main()->GetUser()->gold, 0x7FFFFFFF);
    EXPECT_NE(ReadData("userInfo.json").find("\"gold\":2147483647"), std::string::npos);
}

TEST_F(NetworkManagerReceiveTest, WatchedRewardAdvertisementPaysWithoutReports) {
    const int goldBefore = Main()->GetGold();
    Deliver(HostMessage::Make('y'));
    EXPECT_EQ(Main()->GetGold(), goldBefore + MetaInfo::GetInstance()->rewardAdRubies);
    // The written file must agree with the gold in memory, which also fixes rewardAdRubies at 30
    // here.
    EXPECT_EQ(FileManager::GetInstance()->ReadUserFile()->gold, goldBefore + 30);
    // One save request and nothing more, whereas a ruby grant also sends three leaderboard
    // records.
    EXPECT_EQ(Host().SentIds(), (std::vector<int>{kRequestGooglePlaySave}));
    EXPECT_TRUE(DataExists("hardwareInfo.json"));
}

TEST_F(NetworkManagerReceiveTest, LoadedRewardAdvertisementMakesOneReady) {
    EXPECT_FALSE(Main()->GetReadyRewardAds());
    Deliver(HostMessage::Make('x'));
    EXPECT_TRUE(Main()->GetReadyRewardAds());
}

TEST_F(NetworkManagerReceiveTest, OpponentRematchStartsItOnlyWhenThePlayerAskedToo) {
    // The toast text is the entry at index 9. The entries before it are their own index, so a
    // wrong choice would show its number in the toast.
    WriteAsset("GameData/text.json", R"({"ko":["0","1","2","3","4","5","6","7","8","Rematch?"]})");
    TextManager::GetInstance()->ReadTextData("ko");
    // Starts from a left room, so that the check below shows the opponent's message clearing the
    // disconnected flag.
    Bridge()->Versus().LeaveRoom();
    Deliver(HostMessage::Make('i'));
    EXPECT_TRUE(Bridge()->Versus().OpponentAskedForRematch());
    EXPECT_FALSE(Bridge()->Versus().IsDisconnected());
    EXPECT_EQ(Host().SentIds(), (std::vector<int>{kRequestToastMessage}));
    EXPECT_EQ(Host().Last(kRequestToastMessage).text, "Rematch?");

    Host().Clear();
    Bridge()->Versus().AskForRematch();
    Deliver(HostMessage::Make('i'));
    // With both sides willing, the request to start the rematch goes out before the toast. In the
    // first round, where only the opponent had asked, there was just the toast.
    EXPECT_EQ(Host().SentIds(), (std::vector<int>{kRequestGameStartRematch, kRequestToastMessage}));
    EXPECT_TRUE(engine::Log::contains("My 1 Enemy 1 Discon0"));
}

TEST_F(NetworkManagerReceiveTest, OpponentLeavingAndReturningSetTheMatchFlags) {
    for (char kind : {'t', 'u'}) {
        // Set again in each round, because the message before has cleared it and the check would
        // otherwise pass without any effect of the message.
        Bridge()->Versus().OpponentAsksForRematch();
        Deliver(HostMessage::Make(kind));
        EXPECT_FALSE(Bridge()->Versus().OpponentAskedForRematch()) << kind;
        EXPECT_TRUE(Bridge()->Versus().IsDisconnected()) << kind;
    }
    // Follows directly on 'u', so the disconnected flag is set when the opponent's return has to
    // clear it.
    Deliver(HostMessage::Make('j'));
    EXPECT_FALSE(Bridge()->Versus().IsDisconnected());
    EXPECT_TRUE(Host().Sent().empty());
}

TEST_F(NetworkManagerReceiveTest, MapRequestAndSaveRequestAreAnswered) {
    Deliver(HostMessage::Make('b'));
    Deliver(HostMessage::Make('s'));
    EXPECT_EQ(Host().SentIds(), (std::vector<int>{kRequestMultiplayMapIndex, kRequestGooglePlaySave}));
    // The bridge picks the map itself, so the test checks the range and not one number.
    EXPECT_GE(Host().Sent()[0].a, 51);
    EXPECT_LE(Host().Sent()[0].a, 100);
}

TEST_F(NetworkManagerReceiveTest, ReloadReadsTheSaveFileAgain) {
    UserInfo saved;
    saved.gold = 777;
    // The 777 goes to the file from a separate UserInfo, so the player's gold has to come from
    // reading that file again.
    FileManager::GetInstance()->WriteUserFile(saved);
    Deliver(HostMessage::Make('r'));
    EXPECT_EQ(Main()->GetGold(), 777);
}

TEST_F(NetworkManagerReceiveTest, KindsWithoutBridgeEffectChangeNothing) {
    // A copy of the record and not a pointer to it, as a pointer would be compared with itself
    // below.
    const UserInfo before = *Main()->GetUser();
    // 'e' needs four number bytes after its letter, so it is built with MakeInt32.
    for (char kind : {'a', 'e', 'Q'}) Deliver(kind == 'e' ? HostMessage::MakeInt32('e', 1) : HostMessage::Make(kind));
    EXPECT_EQ(*Main()->GetUser(), before);
    EXPECT_TRUE(Host().Sent().empty());
    EXPECT_FALSE(Bridge()->signedIn || Bridge()->Versus().IsDisconnected() || Bridge()->Versus().PlayerAskedForRematch() || Bridge()->Versus().OpponentAskedForRematch());
}

TEST_F(NetworkManagerReceiveTest, InvitationClosesThePopupsOverTheRootScene) {
    engine::Director* director = engine::Director::getInstance();
    engine::RefPtr<engine::Scene> root = engine::Scene::create();
    for (int i = 0; i < 5; ++i) root->addChild(engine::Node::create(), i);
    director->runWithScene(root);
    director->pushScene(engine::Scene::create());
    director->mainLoop(1.f / 60.f);
    Deliver(HostMessage::Make('n'));
    // No frame is run after the message: the root scene is already the running one when Deliver
    // returns.
    EXPECT_EQ(director->getRunningScene(), root.get());
    // Of the root's five children two stay and three are removed.
    EXPECT_EQ(root->getChildrenCount(), 2u);
}

TEST_F(NetworkManagerReceiveTest, MessagesTooShortForTheirKindAreDroppedWhole) {
    RecordingListeners listeners(2);
    // Each is shorter than its kind asks: 'p' needs 2 bytes, 'w' and 'e' need 5, 'c' needs 3.
    const std::vector<std::vector<signed char>> tooShort{
        Bytes({'p'}), Bytes({'w', 0, 0, 1}), Bytes({'w'}), Bytes({'e', 0, 0, 0}), Bytes({'c', 5}), Bytes({'c'}),
    };
    const UserInfo before = *Main()->GetUser();
    for (const std::vector<signed char>& message : tooShort) Deliver(message);
    // Deliver takes pointer and length from one vector, so a null array with a length and lengths
    // of 0 and -3 can be tried only by calling the entry point directly.
    Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlayMessage(nullptr, nullptr, nullptr, 5);
    Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlayMessage(nullptr, nullptr, tooShort[0].data(), 0);
    Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlayMessage(nullptr, nullptr, tooShort[0].data(), -3);
    EXPECT_TRUE(listeners.All().empty());
    EXPECT_EQ(*Main()->GetUser(), before);
    EXPECT_FALSE(Bridge()->signedIn);
    EXPECT_TRUE(Host().Sent().empty());
    EXPECT_TRUE(engine::Log::contains("host message 'w' of 4 bytes dropped: its kind needs 5"));
}

TEST_F(NetworkManagerReceiveTest, MessagesOfExactlyTheirKindsLengthAreRead) {
    RecordingListeners listeners(1);
    // The recording listener reads two bytes of each message, so this one-byte array must reach it
    // in a longer buffer.
    Deliver(Bytes({'x'}));
    Deliver(Bytes({'p', 1}));
    Deliver(Bytes({'c', 9, 'A'}));  // the match text lacks its zero byte: it ends with the array
    ASSERT_EQ(listeners.All().size(), 3u);
    EXPECT_TRUE(Main()->GetReadyRewardAds());
    EXPECT_TRUE(Bridge()->signedIn);
    // The map number is logged as a character, and 9 is the tab.
    EXPECT_TRUE(engine::Log::contains("NetworkManager::ReceiveGooglePlayMsg = c, \t"));
}

TEST_F(NetworkManagerReceiveTest, MatchStartSendsTheListenersAMatchMessage) {
    std::string matchText;
    int mapNumber = -1;
    engine::RefPtr<engine::Node> owner = engine::Node::create();
    Bridge()->PushRefreshCallback(owner, [&](signed char* message) {
        // The byte is signed, so without the cast a map number above 127 would read as negative,
        // for example 255 as -1.
        mapNumber = static_cast<uint8_t>(message[1]);
        matchText = HostMessage::ReadMatchText(message);
    });
    // Sets all three match flags first, so that the start has something to clear.
    Bridge()->Versus().AskForRematch();
    Bridge()->Versus().OpponentAsksForRematch();
    Bridge()->Versus().LeaveRoom();
    Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlayGameStart(nullptr, nullptr, "kr|Me|us|You", 100, 0);
    EXPECT_EQ(mapNumber, 100);
    EXPECT_EQ(matchText, "kr|Me|us|You");
    EXPECT_FALSE(Bridge()->Versus().PlayerAskedForRematch() || Bridge()->Versus().OpponentAskedForRematch() || Bridge()->Versus().IsDisconnected());

    Bridge()->ReceiveStartMulti("kr|Me|jp|Ghost", 300, 1);
    // The map number travels in a single byte, so 300 arrives as 300 - 256 = 44.
    EXPECT_EQ(mapNumber, 300 & 0xff);
    // The last argument decides: 0 left the match connected above, 1 marks it as disconnected.
    EXPECT_TRUE(Bridge()->Versus().IsDisconnected());

    // Reset to a value no message can give, so that silence differs from an old number. With 2 as
    // the last argument the listeners hear nothing and the player's wish for a rematch is kept.
    mapNumber = -1;
    Bridge()->Versus().AskForRematch();
    Bridge()->ReceiveStartMulti("kr|Me", 60, 2);
    EXPECT_EQ(mapNumber, -1);
    EXPECT_TRUE(Bridge()->Versus().PlayerAskedForRematch());
    // The callback refers to locals of this test, so it must leave the bridge before they go out
    // of scope.
    Bridge()->PopRefreshCallback(owner);
}

TEST_F(NetworkManagerReceiveTest, EntryPointsStoreWhatTheHostReports) {
    Java_com_vantorel_ricobolt4_ricobolt4_doneAppName(nullptr, nullptr, "Tandrelle");
    Java_com_vantorel_ricobolt4_ricobolt4_doneAppVersion(nullptr, nullptr, "2.3.4");
    Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlayNation(nullptr, nullptr, "jp");
    Java_com_vantorel_ricobolt4_ricobolt4_doneCountryCode(nullptr, nullptr, 440);
    Java_com_vantorel_ricobolt4_ricobolt4_doneLangageCode(nullptr, nullptr, 2);
    EXPECT_EQ(Main()->appName, "Tandrelle");
    EXPECT_EQ(Main()->appVersion, "2.3.4");
    EXPECT_EQ(Main()->nation, "jp");
    EXPECT_EQ(Main()->countryCode, 440);
    EXPECT_EQ(Main()->languageIndex, 2);
    EXPECT_TRUE(engine::Log::contains("Java_com_vantorel_ricobolt4_ricobolt4_doneAppName"));
    // The name's entry point logs its call, the country code's does not.
    EXPECT_FALSE(engine::Log::contains("Java_com_vantorel_ricobolt4_ricobolt4_doneCountryCode"));

    // A null text is stored as an empty one and replaces the earlier name.
    Java_com_vantorel_ricobolt4_ricobolt4_doneAppName(nullptr, nullptr, nullptr);
    EXPECT_EQ(Main()->appName, "");
    Bridge()->ReceiveSafeareaScale(0.9f, 0.8f);
    EXPECT_FLOAT_EQ(Main()->safeAreaScale.x, 0.9f);
    EXPECT_FLOAT_EQ(Main()->safeAreaScale.y, 0.8f);
}

}  // namespace
}  // namespace game_testing
