// Two headless games (each with its own data folder and the aiming bot) find each other through
// the relay on 127.0.0.1 and play live: a whole short match to one verdict on both sides, then a
// rematch both ask for; and a game killed mid-match leaves the other one the opponent-left path.

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "GameProcess.h"
#include "tests/support/RedisServerProcess.h"
#include "RelayProcess.h"

namespace {

namespace fs = std::filesystem;
using std::chrono::seconds;

// The result popup's rematch button, in design coordinates.
constexpr int kRematchX = 355, kRematchY = 281;

class LiveMatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("tandrelle-live-" + std::to_string(getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        for (const char* player : {"Ann", "Bob"}) {
            fs::create_directories(folder_ / player);
            std::ofstream(folder_ / player / "gameServices.json") << R"({"signedIn":true,"displayName":")" << player << R"("})";
        }
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::unique_ptr<GameProcess> StartGame(const std::string& player, const relay::RelayProcess& relay, int seed,
                                           std::vector<std::string> extra = {"--autoplay"}) {
        std::vector<std::string> arguments = {"--headless", "--mute", "--verbose", "--lang", "en",
                                              "--seed", std::to_string(seed), "--start", "versus",
                                              "--versus-server", relay.Address(), "--data-dir", Path(player),
                                              "--dump-state", Path(player + ".json")};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return std::make_unique<GameProcess>(arguments, Path(player + ".log"));
    }
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    // Taps the rematch button every 20 frames from `first` to `last`.
    std::string RematchTaps(int first, int last) const {
        std::ofstream script(Path("taps.txt"));
        for (int frame = first; frame <= last; frame += 20)
            script << frame << " down " << kRematchX << " " << kRematchY << "\n"
                   << frame + 1 << " up " << kRematchX << " " << kRematchY << "\n";
        return Path("taps.txt");
    }

    static bool WaitFor(const std::function<bool()>& done, seconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    rapidjson::Document Dump(const std::string& player) const {
        std::ifstream in(Path(player + ".json"));
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        rapidjson::Document json;
        json.Parse(text.c_str());
        return json;
    }
    int VersusWins(const std::string& player) const {
        rapidjson::Document save;
        std::ifstream in(Path(player + "/userInfo.json"));
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        save.Parse(text.c_str());
        return save.IsObject() && save.HasMember("score") && save["score"].Size() > 1 ? save["score"][1].GetInt() : -1;
    }
    // The first verdict in the host's log: {own count, opponent count}.
    static std::pair<int, int> FirstVerdict(const GameProcess& game) {
        // A plain search: the verbose log runs to megabytes, too long for a regular expression.
        const std::string log = game.Log();
        const char* const kLine = "verdict: ";
        const size_t at = log.find(kLine);
        int own = -1, opponent = -1;
        if (at == std::string::npos ||
            std::sscanf(log.c_str() + at + std::strlen(kLine), "%d blocks left here, %d there", &own, &opponent) != 2)
            return {-1, -1};
        return {own, opponent};
    }
    bool HasGhostFile(const std::string& player) const {
        for (const auto& entry : fs::directory_iterator(folder_ / player))
            if (entry.path().filename().string().rfind("mapData_G", 0) == 0) return true;
        return false;
    }

    fs::path folder_;
};

// Two identical bots on the same seed play the same map frame for frame: they finish within the
// same frame, and the relay's one verdict gives both screens the same counts (a draw when they
// are equal), never two wins.
TEST_F(LiveMatchTest, TwoGamesPlayAWholeMatchToOneVerdictThenARematchBothAskedFor) {
    relay::RelayProcess relay;
    ASSERT_NE(relay.Port(), 0);
    // A 5 s match starts after the 2 s start delay and the countdown; the result shows once the
    // verdict is in, around frame 700. The rematch taps begin well after that (a slow machine
    // included), and the games run until the rematch is over, stopping by themselves at the
    // frame limit should it never be.
    const std::string taps = RematchTaps(1000, 2400);
    const std::vector<std::string> play = {"--autoplay", "--versus-seconds", "5", "--input", taps, "--frames", "3000"};
    auto ann = StartGame("Ann", relay, 1, play);
    auto bob = StartGame("Bob", relay, 1, play);
    ASSERT_TRUE(ann->Started() && bob->Started());

    const std::string firstMatch = relay.WaitForLine("match 1: map ", std::chrono::seconds(120));
    ASSERT_NE(firstMatch, "") << ann->Log().substr(0, 4000);
    EXPECT_TRUE(firstMatch.find("us \"Ann\" vs us \"Bob\"") != std::string::npos ||
                firstMatch.find("us \"Bob\" vs us \"Ann\"") != std::string::npos)
        << firstMatch;
    EXPECT_TRUE(firstMatch.find("reason: cleared, final ") != std::string::npos ||
                firstMatch.find("reason: time, final ") != std::string::npos)
        << firstMatch;
    ASSERT_TRUE(WaitFor([&] { return ann->LogHas("verdict: ") && bob->LogHas("verdict: "); }, seconds(30)));
    ASSERT_TRUE(WaitFor([&] { return VersusWins("Ann") >= 0 && VersusWins("Bob") >= 0; }, seconds(30)));
    const int annWins = VersusWins("Ann"), bobWins = VersusWins("Bob");
    EXPECT_NE(relay.WaitForLine("match 2: map ", std::chrono::seconds(120)), "") << "the rematch was played";
    // The rematch is over: both games are told to stop and leave with their dumps written.
    ann->Signal(SIGTERM);
    bob->Signal(SIGTERM);
    EXPECT_EQ(ann->WaitForExit(seconds(120)), 0);
    EXPECT_EQ(bob->WaitForExit(seconds(120)), 0);

    // One verdict: each side's counts are the other's, mirrored, and at most one side won.
    const auto [annOwn, annOpponent] = FirstVerdict(*ann);
    const auto [bobOwn, bobOpponent] = FirstVerdict(*bob);
    ASSERT_GE(annOwn, 0);
    EXPECT_EQ(annOwn, bobOpponent);
    EXPECT_EQ(annOpponent, bobOwn);
    EXPECT_EQ(annWins, annOwn < annOpponent ? 1 : 0);
    EXPECT_EQ(bobWins, bobOwn < bobOpponent ? 1 : 0);
    EXPECT_LE(annWins + bobWins, 1) << "never two winners";
    EXPECT_EQ(annOwn, annOpponent) << "identical bots on one seed finish level: a draw on both screens";
    EXPECT_TRUE(HasGhostFile("Ann") && HasGhostFile("Bob"));

    // Both ended in the rematch, which both asked for.
    for (const char* player : {"Ann", "Bob"}) {
        rapidjson::Document dump = Dump(player);
        ASSERT_TRUE(dump.IsObject()) << player;
        EXPECT_STREQ(dump["mode"].GetString(), "Multi") << player;
        EXPECT_STREQ(dump["versus"]["opponent"].GetString(), "live") << player;
    }
}

TEST_F(LiveMatchTest, AGameKilledMidMatchLeavesTheOtherTheOpponentLeftPath) {
    relay::RelayProcess relay({"--reconnect-grace", "1"});
    ASSERT_NE(relay.Port(), 0);
    auto ann = StartGame("Ann", relay, 1);
    auto bob = StartGame("Bob", relay, 2);
    ASSERT_TRUE(WaitFor([&] { return ann->LogHas("VersusRoom: match on map") && bob->LogHas("VersusRoom: match on map"); },
                        seconds(20)));
    // Past the start delay and the countdown: both have fired.
    ASSERT_TRUE(WaitFor([&] { return ann->LogHas("AutoplayBot: shot 1 ") && bob->LogHas("AutoplayBot: shot 1 "); },
                        seconds(20)));
    bob->Signal(SIGKILL);
    ASSERT_TRUE(WaitFor([&] { return ann->LogHas("the opponent left the room"); }, seconds(20)));
    ASSERT_TRUE(WaitFor([&] { return ann->LogHas("GameScene: game end: result "); }, seconds(20)));
    ann->Signal(SIGTERM);
    ASSERT_EQ(ann->WaitForExit(seconds(20)), 0);
    EXPECT_NE(relay.WaitForLine("reason: connection lost"), "");

    rapidjson::Document dump = Dump("Ann");
    ASSERT_TRUE(dump.IsObject());
    EXPECT_STREQ(dump["mode"].GetString(), "Multi");
    EXPECT_EQ(dump["versus"]["outcome"].GetInt(), 1) << "the opponent left: a win";
    EXPECT_STREQ(dump["versus"]["ended"].GetString(), "opponentLeft");
    EXPECT_EQ(VersusWins("Ann"), 1);
    EXPECT_FALSE(HasGhostFile("Ann")) << "a match ended by the opponent leaving keeps no ghost file";
}

}  // namespace

// A fleet: the two games ask two relays sharing one Redis, play one match on the relay the fleet
// assigns, and both dumps name that relay; the verdict is mirrored as on one relay.
TEST_F(LiveMatchTest, GamesOnTwoRelaysOfAFleetPlayOnOneAndTheDumpNamesIt) {
    relay_test::RedisServerProcess redis;
    ASSERT_TRUE(redis.Running());
    relay::RelayProcess first({"--redis", redis.Address()}), second({"--redis", redis.Address()});
    ASSERT_TRUE(first.Port() && second.Port());
    const std::vector<std::string> play = {"--autoplay", "--versus-seconds", "5", "--stop-at-result", "--frames", "3000"};
    auto ann = StartGame("Ann", first, 1, play);
    auto bob = StartGame("Bob", second, 1, play);
    EXPECT_EQ(ann->WaitForExit(seconds(120)), 0);
    EXPECT_EQ(bob->WaitForExit(seconds(120)), 0);

    rapidjson::Document annDump = Dump("Ann"), bobDump = Dump("Bob");
    ASSERT_TRUE(annDump.IsObject() && bobDump.IsObject());
    ASSERT_TRUE(annDump["versus"]["relay"].IsString()) << ann->Log().substr(0, 4000);
    const std::string relayOfMatch = annDump["versus"]["relay"].GetString();
    EXPECT_EQ(relayOfMatch, bobDump["versus"]["relay"].GetString());
    EXPECT_TRUE(relayOfMatch == first.Address() || relayOfMatch == second.Address()) << relayOfMatch;
    const auto [annOwn, annOpponent] = FirstVerdict(*ann);
    const auto [bobOwn, bobOpponent] = FirstVerdict(*bob);
    ASSERT_GE(annOwn, 0);
    EXPECT_EQ(annOwn, bobOpponent);
    EXPECT_EQ(annOpponent, bobOwn);
}
