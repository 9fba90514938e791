// Two headless games (each with its own data folder and the aiming bot) find each other through
// the relay on 127.0.0.1 and play live: a whole match with mirrored outcomes and the other's
// counts heard on each side, then a rematch both ask for; and a game killed mid-match leaves
// the other one the opponent-left path.

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "GameProcess.h"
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
    static bool HasLine(const relay::RelayProcess& relay, const std::string& part) {
        for (const std::string& line : relay.Lines())
            if (line.find(part) != std::string::npos) return true;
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
    // The statuses of the first finished match in the host's log: {sent, heard}.
    static std::pair<int, int> LastReports(const GameProcess& game) {
        // A plain search: the verbose log runs to megabytes, too long for a regular expression.
        const std::string log = game.Log();
        const char* const kLine = "match over: last status sent ";
        const size_t at = log.find(kLine);
        int sent = -1, heard = -1;
        if (at == std::string::npos ||
            std::sscanf(log.c_str() + at + std::strlen(kLine), "%d, last heard %d", &sent, &heard) != 2)
            return {-1, -1};
        return {sent, heard};
    }
    bool HasGhostFile(const std::string& player) const {
        for (const auto& entry : fs::directory_iterator(folder_ / player))
            if (entry.path().filename().string().rfind("mapData_G", 0) == 0) return true;
        return false;
    }

    fs::path folder_;
};

TEST_F(LiveMatchTest, TwoGamesPlayAWholeMatchThenARematchBothAskedFor) {
    relay::RelayProcess relay;
    ASSERT_NE(relay.Port(), 0);
    // The match lasts 150 s of real time; the result shows a few seconds later. Only Ann plays, so
    // that the winner is clear: two players ending within the same second may both see a win,
    // since each side ends on its own clock with the other's last report, up to a second old.
    const std::string taps = RematchTaps(9400, 10600);
    auto ann = StartGame("Ann", relay, 1, {"--autoplay", "--input", taps, "--frames", "11400"});
    auto bob = StartGame("Bob", relay, 2, {"--input", taps, "--frames", "11400"});
    ASSERT_TRUE(ann->Started() && bob->Started());

    // Bounds for a slow machine, where the frames (and so the match) take longer.
    ASSERT_TRUE(WaitFor([&] { return HasLine(relay, "reason: rematch"); }, seconds(400))) << ann->Log();
    // The wins of the first match, before the end of the runs (the first game to stop leaves the
    // other a win).
    const int annWins = VersusWins("Ann"), bobWins = VersusWins("Bob");
    EXPECT_TRUE(HasLine(relay, "match 1: map ")) << relay.Lines()[0];
    EXPECT_TRUE(HasLine(relay, "us \"Ann\" vs us \"Bob\"") || HasLine(relay, "us \"Bob\" vs us \"Ann\""));
    EXPECT_EQ(ann->WaitForExit(seconds(120)), 0);
    EXPECT_EQ(bob->WaitForExit(seconds(120)), 0);
    EXPECT_TRUE(HasLine(relay, "match 2: map ")) << "the rematch was played";

    // The first match: each side heard exactly the other's last report, and the outcomes mirror.
    const auto [annSent, annHeard] = LastReports(*ann);
    const auto [bobSent, bobHeard] = LastReports(*bob);
    EXPECT_EQ(annSent, bobHeard);
    EXPECT_EQ(bobSent, annHeard);
    const int annLeft = annSent % 10000, bobLeft = bobSent % 10000;
    EXPECT_LT(annLeft, bobLeft);
    EXPECT_EQ(annWins, 1);
    EXPECT_EQ(bobWins, 0);
    EXPECT_TRUE(HasGhostFile("Ann") && HasGhostFile("Bob"));

    // Both ended in the rematch, under way.
    for (const char* player : {"Ann", "Bob"}) {
        rapidjson::Document dump = Dump(player);
        ASSERT_TRUE(dump.IsObject()) << player;
        EXPECT_STREQ(dump["mode"].GetString(), "Multi") << player;
        EXPECT_LT(dump["versus"]["remainingTime"].GetDouble(), 150.0) << player;
        EXPECT_GT(dump["versus"]["remainingTime"].GetDouble(), 0.0) << player;
    }
}

TEST_F(LiveMatchTest, AGameKilledMidMatchLeavesTheOtherTheOpponentLeftPath) {
    relay::RelayProcess relay({"--reconnect-grace", "1"});
    ASSERT_NE(relay.Port(), 0);
    auto ann = StartGame("Ann", relay, 1);
    auto bob = StartGame("Bob", relay, 2);
    ASSERT_TRUE(WaitFor([&] { return ann->LogHas("VersusRoom: match on map") && bob->LogHas("VersusRoom: match on map"); },
                        seconds(20)));
    std::this_thread::sleep_for(seconds(5));  // the start delay, the countdown, a few shots
    bob->Signal(SIGKILL);
    ASSERT_TRUE(WaitFor([&] { return ann->LogHas("the opponent left the room"); }, seconds(20)));
    std::this_thread::sleep_for(seconds(2));
    ann->Signal(SIGTERM);
    ASSERT_EQ(ann->WaitForExit(seconds(20)), 0);
    EXPECT_TRUE(HasLine(relay, "reason: connection lost"));

    rapidjson::Document dump = Dump("Ann");
    ASSERT_TRUE(dump.IsObject());
    EXPECT_STREQ(dump["mode"].GetString(), "Multi");
    EXPECT_EQ(dump["versus"]["outcome"].GetInt(), 1) << "the opponent left: a win";
    EXPECT_EQ(VersusWins("Ann"), 1);
    EXPECT_FALSE(HasGhostFile("Ann")) << "a match ended by the opponent leaving keeps no ghost file";
}

}  // namespace
