// The desktop host in a real-time room: the game's versus requests go to a relay on 127.0.0.1,
// and what the room reports comes back as the entry-point calls and host messages of a phone's
// host. The opponent is a bare room client driven by the test.

#include <chrono>
#include <functional>
#include <thread>

#include "HostTestSupport.h"
#include "../relay/UdpCutProxy.h"
#include "bridge/HostMessage.h"
#include "engine/base/Log.h"
#include "relay/RelayProcess.h"

namespace game_testing {
namespace {

class RecordingOpponent : public VersusRoomListener {
public:
    void OnPaired(const std::string& nation, const std::string& name) override { pairedWith = nation + "|" + name; }
    void OnMapRequest() override { ++mapRequests; }
    void OnMatchStart(int map) override { matchMap = map; }
    void OnOpponentStatus(int32_t status) override { statuses.push_back(status); }
    void OnVerdict(int own, int opponent) override { verdict = {own, opponent}; }
    void OnOpponentRematch() override { ++rematches; }
    void OnOpponentLeft() override { ++left; }
    void OnOpponentBack() override {}
    void OnConnectionLost() override {}
    void OnUnreachable() override {}

    std::string pairedWith;
    int mapRequests = 0, matchMap = 0, rematches = 0, left = 0;
    std::vector<int32_t> statuses;
    std::pair<int, int> verdict{-1, -1};
};

class HostVersusRoomsTest : public HostTestFixture {
protected:
    void SetUp() override {
        HostTestFixture::SetUp();
        WriteData(GameServiceRecords::kFileName, R"({"signedIn":true,"displayName":"Ann|A"})");
        owner_ = engine::Node::create();
        Bridge()->PushRefreshCallback(owner_, [this](signed char* bytes) {
            heard_.push_back(static_cast<char>(bytes[0]));
            if (bytes[0] == 'c') startMap_ = static_cast<unsigned char>(bytes[1]), startText_ = HostMessage::ReadMatchText(bytes);
            if (bytes[0] == 'e') status_ = HostMessage::ReadInt32(bytes);
        });
    }
    void TearDown() override {
        Bridge()->PopRefreshCallback(owner_);
        HostTestFixture::TearDown();
    }

    DesktopHost& StartHostWithRelay(uint16_t port) {
        DesktopHostOptions options;
        options.versusServers = {RelayAddress{"127.0.0.1", port}};
        options.versusTiming = {0.5, 0.5};
        DesktopHost& host = StartHost(options);
        RunFrames(1);
        heard_.clear();  // the sign-in and the advertisement of the first frame
        return host;
    }
    // Runs frames (and services the opponent) until `done` holds; false after 10 s.
    bool RunUntil(VersusRoomClient* opponent, const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            RunFrames(1);
            if (opponent) opponent->Service();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    void RunFor(std::chrono::milliseconds duration, VersusRoomClient* opponent) {
        const auto until = std::chrono::steady_clock::now() + duration;
        RunUntil(opponent, [&] { return std::chrono::steady_clock::now() >= until; });
    }
    bool Heard(char kind) const { return std::find(heard_.begin(), heard_.end(), kind) != heard_.end(); }

    engine::RefPtr<engine::Node> owner_;
    std::vector<char> heard_;
    int startMap_ = 0;
    std::string startText_;
    int32_t status_ = 0;
};

TEST_F(HostVersusRoomsTest, AMatchRequestBecomesALiveMatchWithTheOpponentInTheRoom) {
    relay::RelayProcess relay;
    ASSERT_NE(relay.Port(), 0);
    StartHostWithRelay(relay.Port());
    Bridge()->SendMultiplay();
    RunFrames(1);
    EXPECT_TRUE(engine::Log::contains("matchmaking as \"us|Ann_A\""));
    EXPECT_TRUE(engine::Log::contains("doneGooPlayGameReady"));

    RecordingOpponent heard;
    VersusRoomClient opponent({RelayAddress{"127.0.0.1", relay.Port()}}, heard, {});
    RunFor(std::chrono::milliseconds(300), nullptr);  // the host asks first and so picks the map
    opponent.RequestMatch("kr", "Bob");
    // 'a' (opponent found), 'b' (pick the map: the bridge answers with a random normal map),
    // then the match start for both sides.
    ASSERT_TRUE(RunUntil(&opponent, [&] { return Heard('c') && heard.matchMap; }));
    EXPECT_EQ(std::vector<char>(heard_.begin(), heard_.begin() + 3), (std::vector<char>{'a', 'b', 'c'}));
    EXPECT_EQ(startText_, "us|Ann_A|kr|Bob");
    EXPECT_EQ(startMap_, heard.matchMap);
    EXPECT_GE(startMap_, 51);
    EXPECT_LE(startMap_, 100);
    EXPECT_EQ(heard.pairedWith, "us|Ann_A");
    EXPECT_FALSE(Bridge()->Versus().IsDisconnected());
    EXPECT_TRUE(Desktop().InLiveRoom());

    Bridge()->SendGameRemainBlock(240037);
    opponent.SendStatus(30012);
    ASSERT_TRUE(RunUntil(&opponent, [&] { return !heard.statuses.empty() && Heard('e'); }));
    EXPECT_EQ(heard.statuses, std::vector<int32_t>{240037});
    EXPECT_EQ(status_, 30012);

    opponent.AskRematch();
    ASSERT_TRUE(RunUntil(&opponent, [&] { return Heard('i'); }));
    EXPECT_TRUE(Bridge()->Versus().OpponentAskedForRematch());
    opponent.Leave();
    ASSERT_TRUE(RunUntil(&opponent, [&] { return Heard('u'); }));
    EXPECT_TRUE(Bridge()->Versus().IsDisconnected());
    EXPECT_FALSE(Desktop().InLiveRoom());
}

TEST_F(HostVersusRoomsTest, LosingTheRelayMidMatchEndsItAsALostConnection) {
    auto relay = std::make_unique<relay::RelayProcess>();
    ASSERT_NE(relay->Port(), 0);
    StartHostWithRelay(relay->Port());
    RecordingOpponent heard;
    VersusRoomClient opponent({RelayAddress{"127.0.0.1", relay->Port()}}, heard, {0.5, 0.5});
    opponent.RequestMatch("kr", "Bob");
    RunFor(std::chrono::milliseconds(300), &opponent);  // the opponent asks first and picks the map
    Bridge()->SendMultiplay();
    ASSERT_TRUE(RunUntil(&opponent, [&] { return heard.mapRequests == 1; }));
    opponent.ChooseMap(77);
    ASSERT_TRUE(RunUntil(&opponent, [&] { return Heard('c'); }));
    EXPECT_EQ(startMap_, 77);
    relay.reset();
    // A few seconds to notice, then a few to try the seat again.
    ASSERT_TRUE(RunUntil(nullptr, [&] { return Heard('t'); }));
    EXPECT_FALSE(Heard('u'));
    EXPECT_FALSE(Desktop().InLiveRoom());
}

// An opponent whose connection drops and comes back is no news for the game (no 'j', no 'u'),
// and a minimised window, whose frames are paused, keeps its seat: the host still services the
// relay. The room's messages meanwhile reach the game once its frames run again.
TEST_F(HostVersusRoomsTest, AReturningOpponentIsNoNewsAndAMinimisedWindowKeepsItsSeat) {
    relay::RelayProcess relay({"--reconnect-grace", "1"});
    ASSERT_NE(relay.Port(), 0);
    UdpCutProxy line(relay.Port());
    StartHostWithRelay(relay.Port());
    RecordingOpponent heard;
    VersusRoomClient opponent({RelayAddress{"127.0.0.1", line.Port()}}, heard, {0.5, 5.0});
    opponent.RequestMatch("kr", "Bob");
    RunFor(std::chrono::milliseconds(300), &opponent);  // the opponent asks first and picks the map
    Bridge()->SendMultiplay();
    ASSERT_TRUE(RunUntil(&opponent, [&] { return heard.mapRequests == 1; }));
    opponent.ChooseMap(66);
    ASSERT_TRUE(RunUntil(&opponent, [&] { return Heard('c'); }));

    line.SetCut(true);
    RunFor(std::chrono::milliseconds(1500), &opponent);
    line.SetCut(false);
    ASSERT_TRUE(RunUntil(&opponent, [&] { return engine::Log::contains("the opponent's connection is back"); }));
    opponent.SendStatus(30021);
    ASSERT_TRUE(RunUntil(&opponent, [&] { return status_ == 30021; }));
    EXPECT_FALSE(Heard('j'));
    EXPECT_FALSE(Heard('u'));

    // Minimised: no frames for longer than the relay takes to notice a silent connection and its
    // grace, only the host's service.
    heard_.clear();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(6);
    while (std::chrono::steady_clock::now() < until) {
        Desktop().ServiceConnections();
        opponent.Service();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    opponent.SendStatus(30019);
    ASSERT_TRUE(RunUntil(&opponent, [&] { return status_ == 30019; }));
    EXPECT_EQ(heard.left, 0);
    EXPECT_FALSE(Heard('t') || Heard('u'));
    EXPECT_TRUE(Desktop().InLiveRoom());
    EXPECT_EQ(relay.Lines().size(), 0u) << "no match ended";
}

TEST_F(HostVersusRoomsTest, WithoutAReachableRelayOnlyThePopupOpens) {
    uint16_t freePort = 0;
    {
        relay::RelayProcess stopped;
        freePort = stopped.Port();
    }
    StartHostWithRelay(freePort);
    Bridge()->SendMultiplay();
    ASSERT_TRUE(RunUntil(nullptr, [&] { return engine::Log::contains("will play a recorded opponent"); }));
    EXPECT_TRUE(engine::Log::contains("doneGooPlayGameReady"));
    EXPECT_TRUE(heard_.empty());
    EXPECT_EQ(Desktop().Toasts().Current(), "");
}

}  // namespace
}  // namespace game_testing
