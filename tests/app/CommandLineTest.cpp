/*
 * Feeds parseCommandLine argument lists, without a program name, and compares the
 * CommandLineResult that comes back. Accepted input is judged through ok() and the fields of its
 * options, refused input through a fragment of the error text. The accepted cases run from the
 * defaults through languages, paths, start modes and number ranges, and the refused ones sit in a
 * parameter table at the end. usageText is searched for phrases too, so the help wording and the
 * limits the parser enforces have to be changed together.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/CommandLine.h"

namespace tandrelle {
namespace {

// Frames and seed are optionals, so leaving them out stays distinct from giving a value; a seed of
// 0, for one, is a real choice.
TEST(CommandLine, NoArgumentsGiveTheWindowedDefaults) {
    CommandLineResult result = parseCommandLine({});
    ASSERT_TRUE(result.ok());
    EXPECT_FALSE(result.options.headless);
    EXPECT_FALSE(result.options.frames.has_value());
    EXPECT_FALSE(result.options.seed.has_value());
    EXPECT_EQ(result.options.start, StartMode{});
    EXPECT_TRUE(result.options.screenshotsAt.empty());
}

TEST(CommandLine, TakesTheGamesLanguageCodesInAnyCase) {
    // The left spelling is what the user types, the right one what gets stored. Matching ignores
    // case but storing restores the game's own form, so ZH-TW becomes zh-TW, and a bare zh picks
    // zh-CN.
    const std::pair<const char*, const char*> cases[] = {
        {"zh-CN", "zh-CN"}, {"zh-tw", "zh-TW"}, {"ZH-TW", "zh-TW"}, {"zh", "zh-CN"}, {"EN", "en"},
        {"de", "de"},       {"Th", "th"},       {"hi", "hi"},       {"ko", "ko"},
    };
    for (const auto& [given, stored] : cases) {
        CommandLineResult result = parseCommandLine({"--lang", given});
        // Stops at the first refused code, since a language read from a failed parse would say
        // nothing; the code is printed because the loop shares one assertion.
        ASSERT_TRUE(result.ok()) << given << ": " << result.error;
        EXPECT_EQ(result.options.language, stored) << given;
    }
    // The list must appear in the help in one piece and in this order. The error case for "xx"
    // below expects the same text, so adding a language means changing both.
    EXPECT_NE(usageText().find("ko, en, ja, zh-CN, zh-TW, de, it, es, fr, id, pt, vi, tr, th, ru, hi"),
              std::string::npos);
}

TEST(CommandLine, ReadsEveryOption) {
    // Mixes the two ways of giving a value, as the next argument and after an equals sign. The
    // paths are absolute apart from in.txt and s.json, so most come back exactly as typed.
    CommandLineResult result = parseCommandLine({"--headless",    "--frames",
                                                 "120",           "--screenshot",
                                                 "/tmp/last.png", "--screenshot-at",
                                                 "10:/tmp/a.png", "--screenshot-at=20:/tmp/b:c.png",
                                                 "--data-dir",    "/d",
                                                 "--assets",      "/a",
                                                 "--cloud-dir",   "/c",
                                                 "--seed",        "42",
                                                 "--lang",        "KO",
                                                 "--country",     "de",
                                                 "--consent-server", "http://127.0.0.1:8080",
                                                 "--start",       "stage:7",
                                                 "--input",       "in.txt",
                                                 "--autoplay",    "--dump-state",
                                                 "s.json",        "--mute",
                                                 "--versus-server", "127.0.0.1:4000",
                                                 "--realtime"});
    ASSERT_TRUE(result.ok()) << result.error;
    const AppOptions& o = result.options;
    EXPECT_TRUE(o.headless);
    // An optional equals a plain number only when it holds one, so this also proves that frames
    // was set.
    EXPECT_EQ(o.frames, 120u);
    EXPECT_EQ(o.screenshot, "/tmp/last.png");
    // Repeating --screenshot-at adds a request and keeps the order given. Only the first colon
    // separates frame from file: "20:/tmp/b:c.png" gives frame 20 and the file /tmp/b:c.png. The
    // outer parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_EQ(o.screenshotsAt, (std::vector<ScreenshotRequest>{{10, "/tmp/a.png"}, {20, "/tmp/b:c.png"}}));
    EXPECT_EQ(o.dataDir, "/d");
    EXPECT_EQ(o.assetsDir, "/a");
    EXPECT_EQ(o.cloudDir, "/c");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.language, "ko");
    EXPECT_EQ(o.country, "de");
    EXPECT_EQ(o.consentServer, "http://127.0.0.1:8080");
    EXPECT_EQ(o.start, (StartMode{StartMode::Kind::STAGE, 7}));
    // A relative name is stored joined to the working folder, so the expected value is built at
    // run time.
    EXPECT_EQ(o.inputFile, (std::filesystem::current_path() / "in.txt").string());
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.dumpStateFile, (std::filesystem::current_path() / "s.json").string());
    EXPECT_TRUE(o.mute);
    EXPECT_EQ(o.versusServer, "127.0.0.1:4000");
    EXPECT_TRUE(o.realtime);
    EXPECT_FALSE(o.help);
}

// Every path is taken from the working folder, as a shell user expects, and kept absolute.
TEST(CommandLine, RelativePathsAreTakenFromTheWorkingFolder) {
    // Expected paths start from the folder the test really runs in, so no fixed location is
    // assumed.
    const std::string here = std::filesystem::current_path().string();
    const AppOptions o = parseCommandLine({"--assets=assets", "--data-dir", "./data/", "--cloud-dir", "../cloud",
                                           "--input", "in/taps.txt", "--screenshot", "shot.png",
                                           "--screenshot-at", "5:out/a.png", "--dump-state", "/abs/s.json"})
                             .options;
    EXPECT_EQ(o.assetsDir, here + "/assets");
    // The leading "./" disappears while the trailing slash survives: from /home/u, "./data/" would
    // become /home/u/data/.
    EXPECT_EQ(o.dataDir, here + "/data/");
    // The ".." is resolved in the stored path instead of being left in it: from /home/u,
    // "../cloud" would become /home/cloud.
    EXPECT_EQ(o.cloudDir, std::filesystem::path(here).parent_path().string() + "/cloud");
    EXPECT_EQ(o.inputFile, here + "/in/taps.txt");
    EXPECT_EQ(o.screenshot, here + "/shot.png");
    // Only the part after the frame number is treated as a path; the 5 is split off first.
    EXPECT_EQ(o.screenshotsAt, (std::vector<ScreenshotRequest>{{5, here + "/out/a.png"}}));
    EXPECT_EQ(o.dumpStateFile, "/abs/s.json");
}

TEST(CommandLine, StartModes) {
    // Modes without a number carry 0 as their second value, and equality compares that value as
    // well as the kind.
    EXPECT_EQ(parseCommandLine({"--start", "hundred"}).options.start, (StartMode{StartMode::Kind::HUNDRED, 0}));
    EXPECT_EQ(parseCommandLine({"--start", "classic"}).options.start, (StartMode{StartMode::Kind::CLASSIC, 0}));
    // 4000 is the last stage accepted; the error table refuses 0 and 4001.
    EXPECT_EQ(parseCommandLine({"--start=stage:4000"}).options.start, (StartMode{StartMode::Kind::STAGE, 4000}));
    EXPECT_EQ(parseCommandLine({"--start", "versus"}).options.start, (StartMode{StartMode::Kind::VERSUS, 0}));
    // 51 and 100 are the accepted ends for versus, with 50 and 101 refused in the error table.
    // Plain versus stores 0, which cannot be mistaken for either end.
    EXPECT_EQ(parseCommandLine({"--start", "versus:51"}).options.start, (StartMode{StartMode::Kind::VERSUS, 51}));
    EXPECT_EQ(parseCommandLine({"--start", "versus:100"}).options.start, (StartMode{StartMode::Kind::VERSUS, 100}));
}

TEST(CommandLine, SeedCoversTheWholeUnsignedRange) {
    EXPECT_EQ(parseCommandLine({"--seed", "0"}).options.seed, 0u);
    // 4294967295 is the largest 32-bit unsigned value. One more is refused in the error table, so
    // a seed that is too large is reported and does not wrap round to 0.
    EXPECT_EQ(parseCommandLine({"--seed", "4294967295"}).options.seed, 4294967295u);
}

TEST(CommandLine, CrossPromotionOptionsAndRepeatedInstalledGames) {
    const AppOptions defaults = parseCommandLine({}).options;
    EXPECT_EQ(defaults.promoUrl, "");
    EXPECT_TRUE(defaults.installed.empty());
    EXPECT_FALSE(defaults.promoWide);

    // A repeated --installed appends in the order given, in either spelling, unlike --start, where
    // a second use is an error.
    CommandLineResult result = parseCommandLine({"--promo-url", "http://127.0.0.1:8000/more.json", "--installed",
                                                 "com.a", "--installed=com.b", "--promo-layout=wide"});
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.options.promoUrl, "http://127.0.0.1:8000/more.json");
    EXPECT_EQ(result.options.installed, (std::vector<std::string>{"com.a", "com.b"}));
    EXPECT_TRUE(result.options.promoWide);
    // The wide flag is false both for "tall" and when no layout is given.
    EXPECT_FALSE(parseCommandLine({"--promo-layout", "tall"}).options.promoWide);
}

TEST(CommandLine, HelpIsASwitchAlsoSpelledShort) {
    EXPECT_TRUE(parseCommandLine({"--help"}).options.help);
    EXPECT_TRUE(parseCommandLine({"-h"}).options.help);
    EXPECT_NE(usageText().find("--screenshot-at F:FILE"), std::string::npos);
    // Each key name is looked up on its own, so the help may place them anywhere but must spell
    // them like this.
    for (const char* windowKey : {"F11", "F3", "Escape, Backspace", "arrows, digits"})
        EXPECT_NE(usageText().find(windowKey), std::string::npos) << windowKey;
}

// What --help promises a shell user: where the assets come from once installed, that screenshot
// folders are made, and the ranges the values are checked against.
TEST(CommandLine, HelpTellsTheDefaultsAndRangesAsTheyAre) {
    const std::string help = usageText();
    for (const char* promise : {"-h, --help", "../share/tandrelle/assets", "missing folders of FILE are created",
                                "stage:N (N from 1 to 4000)", "0 to 4294967295"})
        EXPECT_NE(help.find(promise), std::string::npos) << promise;
    // The test passes here when the phrase is absent, the reverse of the loop above.
    EXPECT_EQ(help.find("the build's assets)"), std::string::npos);
}

// One refused command line and a piece of the message it must produce. The table fills the members
// by position, so their order matters.
struct BadCommandLine {
    std::vector<std::string> arguments;
    std::string messagePart;
};

class CommandLineErrors : public ::testing::TestWithParam<BadCommandLine> {};

// Runs once for each table row. A fragment is enough to match, so the rest of a message can be
// reworded freely, and the full text is printed when the fragment is missing.
TEST_P(CommandLineErrors, NameTheProblem) {
    CommandLineResult result = parseCommandLine(GetParam().arguments);
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find(GetParam().messagePart), std::string::npos) << result.error;
}

// Rows sit just outside the limits where there is a range: stage 0 and 4001, versus 50 and 101,
// strong width 361 and jobs 257. Numbers must be used up whole, so "12x" fails, and 99999999999 is
// refused for not fitting 32 bits. A second --start fails even when it repeats the same value.
// "-h=1" is reported under the long name --help. The last row shows that a missing value is
// noticed after a valid option. A new refusal needs only a new row.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineErrors,
    ::testing::Values(BadCommandLine{{"--fullscreen"}, "unknown option \"--fullscreen\""},
                      BadCommandLine{{"-x"}, "unknown option \"-x\""},
                      BadCommandLine{{"play"}, "unexpected argument \"play\""},
                      BadCommandLine{{"--frames"}, "--frames needs a value"},
                      BadCommandLine{{"--frames", "0"}, "--frames needs a frame count"},
                      BadCommandLine{{"--frames", "12x"}, "\"12x\""}, BadCommandLine{{"--frames", "-5"}, "\"-5\""},
                      BadCommandLine{{"--frames=99999999999"}, "\"99999999999\""},
                      BadCommandLine{{"--seed", "4294967296"}, "--seed needs a whole number"},
                      BadCommandLine{{"--seed", "abc"}, "--seed"},
                      BadCommandLine{{"--screenshot-at", "out.png"}, "--screenshot-at needs FRAME:FILE"},
                      BadCommandLine{{"--screenshot-at", "0:out.png"}, "--screenshot-at"},
                      BadCommandLine{{"--screenshot-at", "10:"}, "--screenshot-at"},
                      BadCommandLine{{"--start", "stage"}, "--start needs stage:N"},
                      BadCommandLine{{"--start", "stage:0"}, "N from 1 to 4000"},
                      BadCommandLine{{"--start", "stage:4001"}, "N from 1 to 4000"},
                      BadCommandLine{{"--start", "stage:99999"}, "--start needs stage:N (N from 1 to 4000)"},
                      BadCommandLine{{"--start", "stage:1", "--start", "classic"}, "--start may be given only once"},
                      BadCommandLine{{"--start=hundred", "--start=hundred"}, "--start may be given only once"},
                      BadCommandLine{{"-hx"}, "unknown option \"-hx\""},
                      BadCommandLine{{"-h=1"}, "--help takes no value"},
                      BadCommandLine{{"--frames", "4294967296"}, "from 1 to 4294967295"},
                      BadCommandLine{{"--screenshot-at", "0:a.png"}, "frame from 1 to 4294967295"},
                      BadCommandLine{{"--autoplay=strong:361"}, "WIDTH from 1 to 360"},
                      BadCommandLine{{"--autoplay=strong:24:257"}, "JOBS from 0 to 256"},
                      BadCommandLine{{"--autoplay-continues", "1001"}, "from 0 to 1000"},
                      BadCommandLine{{"--start", "versus:50"}, "\"versus:50\""},
                      BadCommandLine{{"--start", "versus:101"}, "--start needs"},
                      BadCommandLine{{"--start", "duel"}, "\"duel\""},
                      BadCommandLine{{"--lang", "english"}, "--lang needs one of the game's language codes"},
                      BadCommandLine{{"--lang", "k1"}, "--lang"},
                      BadCommandLine{{"--lang", "xx"}, "ko, en, ja, zh-CN, zh-TW, de, it, es, fr, id, pt, vi, tr, th, ru, hi"},
                      BadCommandLine{{"--lang", "pt_BR"}, "\"pt_BR\""}, BadCommandLine{{"--lang", "zh-HK"}, "--lang"},
                      BadCommandLine{{"--country", "deu"}, "--country needs a two-letter country code"},
                      BadCommandLine{{"--country", "d1"}, "--country"},
                      BadCommandLine{{"--consent-server", "127.0.0.1:80"}, "--consent-server needs an http://"},
                      BadCommandLine{{"--consent-server", "-x https://a"}, "--consent-server"},
                      BadCommandLine{{"--data-dir="}, "--data-dir needs a non-empty value"},
                      BadCommandLine{{"--mute=yes"}, "--mute takes no value"},
                      BadCommandLine{{"--promo-layout", "square"}, "--promo-layout needs tall or wide"},
                      BadCommandLine{{"--installed="}, "--installed needs a non-empty value"},
                      BadCommandLine{{"--versus-server", "localhost"}, "--versus-server needs HOST:PORT"},
                      BadCommandLine{{"--versus-server=localhost:0"}, "--versus-server"},
                      BadCommandLine{{"--realtime=1"}, "--realtime takes no value"},
                      BadCommandLine{{"--headless", "--input"}, "--input needs a value"}));

}  // namespace
}  // namespace tandrelle
