// The terminal shows lines at or above its level, while the in-memory log keeps every line.

#include <gtest/gtest.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Log settings are static and outlive a test. Setup turns echoing on, and teardown puts back the
// warning level, turns echoing off and empties the memory so later tests are not affected.
class LogLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::clearRecent();
        Log::setEcho(true);
    }
    void TearDown() override {
        Log::setTerminalLevel(LogLevel::WARNING);
        Log::setEcho(false);
        Log::clearRecent();
    }
    // Logs one line of each severity, lowest first, and returns what reached stderr. Capturing
    // must be ended by fetching the text, before the next capture starts.
    static std::string printedAt(LogLevel level) {
        Log::setTerminalLevel(level);
        ::testing::internal::CaptureStderr();
        Log::debug("t", "plain %d", 1);
        Log::warning("t", "odd %d", 2);
        Log::error("t", "lost %d", 3);
        return ::testing::internal::GetCapturedStderr();
    }
};

TEST_F(LogLevelTest, TerminalShowsLinesFromItsLevelUpAndMemoryKeepsAll) {
    struct Case {
        LogLevel level;
        const char* printed;
    };
    const Case cases[] = {
        {LogLevel::DEBUG, "D/t: plain 1\nW/t: odd 2\nE/t: lost 3\n"},
        {LogLevel::WARNING, "W/t: odd 2\nE/t: lost 3\n"},
        {LogLevel::ERROR, "E/t: lost 3\n"},
    };
    for (const Case& c : cases) {
        // Emptied on each pass, so three kept lines means all three severities of this pass, even
        // those the terminal left out.
        Log::clearRecent();
        EXPECT_EQ(printedAt(c.level), c.printed);
        std::vector<LogLine> kept = Log::recent();
        ASSERT_EQ(kept.size(), 3u);
        EXPECT_EQ(kept[0].tag, "t");
        EXPECT_EQ(kept[0].text, "plain 1");
        EXPECT_EQ(kept[2].text, "lost 3");
    }
}

TEST_F(LogLevelTest, LevelNamesParseAndOthersAreRefused) {
    // Starts at a level that neither accepted name stands for, so each successful parse must
    // visibly change it.
    LogLevel level = LogLevel::ERROR;
    EXPECT_TRUE(Log::parseLevel("debug", level));
    EXPECT_EQ(level, LogLevel::DEBUG);
    EXPECT_TRUE(Log::parseLevel("warning", level));
    EXPECT_EQ(level, LogLevel::WARNING);
    // Matching is exact: upper case and a trailing space are refused, and the level keeps its last
    // good value.
    for (const char* bad : {"", "DEBUG", "verbose", "debug "}) {
        EXPECT_FALSE(Log::parseLevel(bad, level)) << bad;
        EXPECT_EQ(level, LogLevel::WARNING);
    }
}

}  // namespace
}  // namespace engine
