// The cross-promotion manager: the text helpers, which games a configuration lists where, the
// start-up chance, and (against a loopback server) fetching, caching and checking the pictures.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>

#include "../engine/PictureBombs.h"
#include "PromotionTestSupport.h"
#include "promotion/PictureCacheUpkeep.h"

namespace {

using game_testing::kTestAppId;
using game_testing::PlainGames;
using game_testing::PromotedGame;
using game_testing::PromotionDocument;
using game_testing::RunFramesUntil;

// Tests that need no server configure the manager offline and pass the document in through
// setMoreJson; the others start at the loopback server and wait for the pictures. The manager is a
// singleton, so a test that wants a fresh start closes the instance, which leaves the picture
// cache on disk untouched.
class MoreManagerTest : public game_testing::PromotionTest {
protected:
    // The packages listed after an offline configuration on a device in `country`.
    std::vector<std::string> ListedPackages(const std::vector<PromotedGame>& games, const std::string& country) {
        // The old instance goes first, so no game listed by an earlier document can show up in
        // this result.
        MoreManager::closeInstance();
        ConfigureOffline(country);
        // "none:" is not an http address, so no picture is fetched. The games are still listed,
        // because the list is filled before any picture arrives.
        Manager()->setMoreJson(PromotionDocument("none:", games));
        std::vector<std::string> packages;
        for (const _IconInfo& icon : Manager()->getIcons()) packages.push_back(icon.package);
        return packages;
    }

    // A fresh offline configuration whose pictures are all cached: ready at once.
    void ConfigureReady(int rate, int startOfferOff = 0) {
        // The caller must have put the pictures of these twelve games into the cache beforehand,
        // or the manager is not ready. The assertion then leaves only this helper, and the calling
        // test goes on with the failure recorded.
        MoreManager::closeInstance();
        ConfigureOffline("us", 1, startOfferOff);
        Manager()->setMoreJson(PromotionDocument("http://cdn.test/", PlainGames(12), rate));
        ASSERT_TRUE(Manager()->isReady());
    }
};

// ---- Text helpers ----

TEST(MoreManagerTextTest, IequalsIgnoresCaseAndParseSplitsAtTheSeparator) {
    EXPECT_TRUE(MoreManager::iequals("Empty", "eMPTY"));
    EXPECT_TRUE(MoreManager::iequals("", ""));
    EXPECT_FALSE(MoreManager::iequals("us", "usa"));
    EXPECT_FALSE(MoreManager::iequals("kr", "jp"));

    // Empty pieces at the start and in the middle are kept, but a separator at the end adds none:
    // "us|gb|" gives two pieces, "|us" also two, the first of them empty.
    const struct {
        const char* text;
        std::vector<std::string> pieces;
    } cases[] = {
        {"", {}},
        {"us", {"us"}},
        {"us|gb", {"us", "gb"}},
        {"us|gb|", {"us", "gb"}},
        {"|us", {"", "us"}},
        {"us||gb", {"us", "", "gb"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> out;
        MoreManager::parse(out, c.text, '|');
        EXPECT_EQ(out, c.pieces) << '"' << c.text << '"';
    }
}

// ---- Which games are listed ----

TEST_F(MoreManagerTest, CountryListsDecideWhereAGameIsListed) {
    // An allow list decides alone: with "us|gb" allowed, "us" is listed even though the deny list
    // names it. Without one, the deny list decides. "all", "empty" and an empty text count as no
    // list in either letter case. An empty country matches neither kind, yet a game with a deny
    // list is still held back from it.
    const struct {
        const char* allow;
        const char* deny;
        const char* country;
        bool listed;
    } cases[] = {
        {"us|gb", "us", "us", true},   // with an allow list the deny list is not read
        {"us|gb", "us", "kr", false},
        {"us|gb", "empty", "GB", true},  // letter case ignored
        {"us|gb", "empty", "usa", true},  // the first two letters are compared
        {"kr|jp", "empty", "us", false},
        {"empty", "kr|jp", "JP", false},
        {"empty", "kr|jp", "us", true},
        {"all", "empty", "kr", true},  // "all" counts as no list
        {"", "", "kr", true},
        {"ALL", "Empty", "kr", true},
        {"empty", "empty", "", true},  // an empty country: only games without lists
        {"us", "empty", "", false},
        {"empty", "us", "", false},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> listed = ListedPackages({{"com.test.game", c.allow, c.deny}}, c.country);
        EXPECT_EQ(listed.size(), c.listed ? 1u : 0u) << c.allow << " / " << c.deny << " in \"" << c.country << '"';
    }
}

TEST_F(MoreManagerTest, GamesWithoutIdentifierOrPictureAndTheAppItselfAreNotListed) {
    // Five of the six fall out: two without an identifier, the app itself in both letter cases,
    // and one whose fourth field, the picture, is "empty".
    const std::vector<PromotedGame> games = {
        {"com.test.kept"}, {"empty"}, {""}, {kTestAppId}, {"COM.TEST.THISAPP"}, {"com.test.noimage", "empty", "empty", "empty"},
    };
    EXPECT_EQ(ListedPackages(games, "us"), std::vector<std::string>{"com.test.kept"});
}

TEST_F(MoreManagerTest, TheIosKeysAreReadOnAnIosDevice) {
    Java_com_vantorel_util_MoreManager_NativeMoreSet(nullptr, nullptr, "iOS_APPID", "png", "us", kTestAppId, "none:",
                                                     1, 0);
    // All six common picture keys are present because a document lacking one turns the promotion
    // off. Of the three games, the first has no iOS identifier and the third is allowed in "kr"
    // only. The second is denied in "kr", but the device is in "us", so it remains.
    Manager()->setMoreJson(R"({"BG_IMG_URL_COL": "a", "GOTIT_IMG_URL": "b", "ICONBACK_IMG_URL": "c",
        "MORE_IMG_URL": "d", "START_IMG_URL": "e", "X_IMG_URL": "f", "PACKAGE": [
        {"AOS_PACKAGE": "com.test.android", "IMG_URL": "g"},
        {"iOS_APPID": "123456", "IOS_DENY_CONTRY_CODE": "kr", "IMG_URL": "h"},
        {"iOS_APPID": "654321", "IOS_ALLOW_CONTRY_CODE": "kr", "IMG_URL": "i"}]})");
    ASSERT_EQ(Manager()->getIcons().size(), 1u);
    EXPECT_EQ(Manager()->getIcons()[0].package, "123456");
    // The picture type given to the entry point is appended to the address as its ending.
    EXPECT_EQ(Manager()->getIcons()[0].image, "h.png");
}

TEST_F(MoreManagerTest, TheHostEntryPointIgnoresUnknownKindsAndMissingTexts) {
    const struct {
        const char* os;
        const char* type;
        const char* appId;
        const char* url;
    } ignored[] = {
        {"aos_package", "png", kTestAppId, "none:"}, {"AOS_PACKAGE", "PNG", kTestAppId, "none:"},
        {nullptr, "png", kTestAppId, "none:"},       {"AOS_PACKAGE", "png", nullptr, "none:"},
        {"AOS_PACKAGE", "png", kTestAppId, nullptr},
    };
    for (const auto& c : ignored) {
        // The log is cleared on each round; otherwise the message of the round before would
        // satisfy the check.
        engine::Log::clearRecent();
        EXPECT_EQ(Java_com_vantorel_util_MoreManager_NativeMoreSet(nullptr, nullptr, c.os, c.type, "us", c.appId,
                                                                   c.url, 1, 0),
                  0);
        EXPECT_TRUE(engine::Log::contains("NativeMoreSet ignored"));
    }
    // A missing country is an empty one; 0 is the wide layout.
    Java_com_vantorel_util_MoreManager_NativeMoreSet(nullptr, nullptr, "AOS_PACKAGE", "webp", nullptr, kTestAppId,
                                                     "none:", 0, 0);
    EXPECT_EQ(Manager()->getScreen(), VANT_SCREEN_ROW);
    EXPECT_TRUE(engine::Log::contains("country \"\""));
}

// ---- The start-up chance ----

TEST_F(MoreManagerTest, TheFirstQuestionDrawsTheChanceAndLaterOnesAnswerReady) {
    const struct {
        int rate;
        int lowest;  // starts out of 200 that show the scene
        int highest;
    } cases[] = {{0, 0, 0}, {100, 200, 200}, {10, 8, 36}, {-5, 0, 0}, {250, 200, 200}, {65541, 200, 200}};
    // Rates below 0 act as 0 and rates above 100 as 100. 65541 checks that a large value is
    // limited before it is narrowed: cut to 16 bits it would become 5. At rate 10 about 20 of 200
    // starts are expected, and 8 to 36 leaves room for chance. The seeds are fixed, so the outcome
    // repeats from run to run.
    CachedOfflineDocument(PlainGames(12));
    for (const auto& c : cases) {
        int shown = 0;
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            MainManager::GetInstance()->SetRandomSeed(seed);
            ConfigureReady(c.rate);
            // The order of these two questions matters. The first one after a configuration draws
            // the chance and is counted; the second only reports whether the manager is ready.
            shown += Manager()->isMoreViewOk();
            EXPECT_TRUE(Manager()->isMoreViewOk()) << "the more-games button shows it once ready";
        }
        EXPECT_GE(shown, c.lowest) << "rate " << c.rate;
        EXPECT_LE(shown, c.highest) << "rate " << c.rate;
    }
}

TEST_F(MoreManagerTest, StartOfferOffAndAnEarlyQuestionUseUpTheChance) {
    CachedOfflineDocument(PlainGames(12));
    // With a rate of 100 the draw alone would say yes, so the "no" below can only come from
    // startOfferOff.
    ConfigureReady(100, 1);
    EXPECT_FALSE(Manager()->isMoreViewOk()) << "startOfferOff: the first question answers no";
    EXPECT_TRUE(Manager()->isMoreViewOk());

    MoreManager::closeInstance();
    const std::string document = CachedOfflineDocument(PlainGames(12), 100);
    ConfigureOffline();
    // This early question uses up the draw, so the one after the pictures are there no longer
    // depends on the rate.
    EXPECT_FALSE(Manager()->isMoreViewOk()) << "asked before the pictures are there";
    Manager()->setMoreJson(document);
    ASSERT_TRUE(Manager()->isReady());
    EXPECT_TRUE(Manager()->isMoreViewOk()) << "a later question answers ready";

    // The instance is not closed this time: configuring the same manager again has to clear both
    // its readiness and the used-up first question.
    ConfigureOffline();
    EXPECT_FALSE(Manager()->isMoreViewOk()) << "a new configuration starts over";
}

TEST_F(MoreManagerTest, TheAppInTheDenyListShowsNoPromotion) {
    CachedOfflineDocument(PlainGames(12), 100);
    ConfigureOffline();
    Manager()->setMoreJson(
        PromotionDocument("http://cdn.test/", PlainGames(12), 100, R"("DENY_APPID": "com.other|COM.TEST.THISAPP", )"));
    EXPECT_FALSE(Manager()->isReady());
    EXPECT_TRUE(Manager()->getIcons().empty());
    // The document asks for a rate of 100, but the default is still in place, so nothing of a
    // denied document is taken over.
    EXPECT_EQ(Manager()->getRate(), MoreManager::kDefaultRate);
}

TEST_F(MoreManagerTest, GetIconlistGivesTwelveDifferentGamesAndTheInstalledOnes) {
    // Installed packages are reported before the configuration arrives and must still mark their
    // icons afterwards.
    Java_com_vantorel_util_MoreManager_NativeInstallPackage(nullptr, nullptr, "com.test.game3");
    Java_com_vantorel_util_MoreManager_NativeInstallPackage(nullptr, nullptr, "com.test.game14");
    const std::string document = CachedOfflineDocument(PlainGames(14));
    ConfigureOffline();
    Manager()->setMoreJson(document);
    ASSERT_TRUE(Manager()->isReady());

    MoreIconList icons;
    _MoreEtcImgInfo pictures;
    Manager()->getIconlist(icons, pictures);
    std::set<std::string> packages;
    for (const _IconInfo& icon : icons) {
        packages.insert(icon.package);
        // The state must be true for the two installed games and false for the others. Either of
        // the two may be missing from the twelve chosen out of fourteen, and the check holds then
        // too.
        EXPECT_EQ(icon.state, icon.package == "com.test.game3" || icon.package == "com.test.game14") << icon.package;
        // The list gives paths of files in the cache, not web addresses.
        EXPECT_EQ(icon.image, picture_cache::PathFor("http://cdn.test/icon_" + icon.package + ".png"));
    }
    // A set drops repeats, so twelve entries in it mean that no game was given twice.
    EXPECT_EQ(packages.size(), 12u);
    EXPECT_EQ(pictures.paths[MORE_ETC_BACKGROUND], picture_cache::PathFor("http://cdn.test/etc_BG_IMG_URL_COL.png"));
    EXPECT_EQ(pictures.paths[MORE_ETC_X], picture_cache::PathFor("http://cdn.test/etc_X_IMG_URL.png"));
}

// ---- Over HTTP ----

TEST_F(MoreManagerTest, TwelveGamesBecomeReadyOnceEveryPictureArrivedElevenNever) {
    for (int count : {12, 11}) {
        SCOPED_TRACE(count);
        MoreManager::closeInstance();
        ServeGames(PlainGames(count));
        Configure();
        if (count == 12) {
            EXPECT_TRUE(BecomesReady());
        } else {
            // One request for the configuration, one for each common picture and one for each
            // game. Waiting for all of them shows that eleven games stay short of ready even with
            // nothing left to load.
            Settle(1 + MORE_ETC_COUNT + count);
            EXPECT_FALSE(Manager()->isReady());
        }
        EXPECT_EQ(Manager()->getIcons().size(), static_cast<size_t>(count));
        EXPECT_EQ(RequestsFor("/etc_BG_IMG_URL_COL.png"), 1);
        EXPECT_EQ(RequestsFor("/etc_BG_IMG_URL_ROW.png"), 0) << "the tall layout's background only";
        // Without emptying the cache, the round with eleven games would find its pictures on disk
        // and send no requests for them.
        engine::HttpClient::reset();
        std::filesystem::remove_all(picture_cache::Folder());
    }
}

TEST_F(MoreManagerTest, CachedPicturesAreNotFetchedAgainAndAreReadyRightAfterTheConfiguration) {
    ServeGames(PlainGames(13));
    Configure();
    ASSERT_TRUE(BecomesReady());
    const size_t firstRun = Server().requests().size();
    EXPECT_EQ(firstRun, 1u + MORE_ETC_COUNT + 13u);

    MoreManager::closeInstance();  // the next run of the game
    Configure();
    // The configuration is fetched anew on every run. Waiting for that request first makes sure
    // that the count below includes it.
    ASSERT_TRUE(RunFramesUntil([this, firstRun] { return Server().requests().size() > firstRun; }));
    ASSERT_TRUE(BecomesReady());
    EXPECT_EQ(Server().requests().size(), firstRun + 1) << "only the configuration";
}

TEST_F(MoreManagerTest, APictureThatDoesNotLoadIsDeletedAndFetchedAgainNextTime) {
    // The configuration is read offline; the server serves the pictures, one of them broken at first.
    std::atomic<bool> broken{true};
    auto brokenServer = std::make_unique<engine::testing::LoopbackServer>(
        kServedConnections, [&broken](const std::string& head) {
            const std::string path = engine::testing::requestPath(head);
            const bool garbage = broken && path == "/icon_com.test.game5.png";
            return engine::testing::httpAnswer(200, "OK", garbage ? "not a picture" : game_testing::PngPicture());
        });
    const std::string base = brokenServer->url("/");
    const std::string document = PromotionDocument(base, PlainGames(12));
    const std::string brokenIcon = base + "icon_com.test.game5.png";

    ConfigureOffline();
    Manager()->setMoreJson(document);
    RunFramesUntil([&] { return brokenServer->served() == MORE_ETC_COUNT + 12; });
    // The condition is never true, so this runs the 40 frames in full, giving the manager time to
    // check the last pictures after they were served.
    RunFramesUntil([] { return false; }, 40);
    EXPECT_FALSE(Manager()->isReady());
    EXPECT_FALSE(std::filesystem::exists(picture_cache::PathFor(brokenIcon))) << "deleted";
    EXPECT_TRUE(std::filesystem::exists(picture_cache::PathFor(base + "icon_com.test.game4.png")));

    // The server is mended before the second run starts, as the deleted picture is requested as
    // soon as the document is read.
    broken = false;
    MoreManager::closeInstance();
    ConfigureOffline();
    Manager()->setMoreJson(document);
    EXPECT_TRUE(BecomesReady());
    int fetches = 0;
    for (const std::string& head : brokenServer->requests())
        fetches += engine::testing::requestPath(head) == "/icon_com.test.game5.png";
    // One fetch of the broken picture and one of the good one. A third would mean that it was
    // requested again within a run.
    EXPECT_EQ(fetches, 2);
    // The client is reset while the local server still exists, since the server is destroyed when
    // the test returns.
    engine::HttpClient::reset();
}

// A picture whose header claims a huge size, a download too big for a picture and one that is
// no picture at all are never kept; the other pictures are.
TEST_F(MoreManagerTest, PictureBombsAndOversizedDownloadsAreNotKept) {
    std::string oversized = game_testing::PngPicture();
    // A valid picture is padded to one byte over the limit, so its size is the only reason left to
    // refuse it.
    oversized.resize(picture_cache::kMaxPictureBytes + 1);
    const auto asText = [](const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); };
    const std::map<std::string, std::string> refused = {
        {"/icon_com.test.game3.png", asText(engine::testing::webpClaiming(16383, 16383))},
        {"/icon_com.test.game4.png", asText(engine::testing::pngClaiming(30000, 30000))},
        {"/icon_com.test.game5.png", oversized},
        {"/icon_com.test.game6.png", "<html>not a picture</html>"},
    };
    std::map<std::string, std::string> answers;
    for (const auto& [path, body] : refused) answers[path] = engine::testing::httpAnswer(200, "OK", body);
    Serve([](const std::string& base) { return PromotionDocument(base, PlainGames(12)); }, answers);
    Configure();
    Settle(1 + MORE_ETC_COUNT + 12);
    EXPECT_FALSE(Manager()->isReady());
    for (const auto& [path, body] : refused)
        EXPECT_FALSE(std::filesystem::exists(picture_cache::PathFor(Base() + path.substr(1)))) << path;
    EXPECT_TRUE(std::filesystem::exists(picture_cache::PathFor(Base() + "icon_com.test.game7.png")));
}

// A configuration leaves only the pictures it names in the cache, and the cache refuses a
// download once the folder would pass its limit.
TEST_F(MoreManagerTest, TheCacheKeepsOnlyNamedPicturesWithinItsLimit) {
    CachedOfflineDocument(PlainGames(12));
    ConfigureReady(10);
    const std::string kept = Manager()->getIcons().front().image;
    // The name is shaped like that of a cached picture, so this file has to go because the
    // document does not name it. The text file below does not look like a picture at all.
    const std::string stray = picture_cache::Folder() + "0123456789abcdef-old_game.png";
    WriteData(std::string(picture_cache::kFolderName) + "0123456789abcdef-old_game.png", game_testing::PngPicture());
    WriteData(std::string(picture_cache::kFolderName) + "notes.txt", "x");
    // Reading the same document a second time is what triggers the clearing of the folder.
    ConfigureReady(10);
    EXPECT_TRUE(std::filesystem::exists(kept));
    EXPECT_FALSE(std::filesystem::exists(stray));
    EXPECT_FALSE(std::filesystem::exists(picture_cache::Folder() + "notes.txt"));
    EXPECT_TRUE(std::filesystem::exists(picture_cache::PathFor(kOfflineBase + "etc_BG_IMG_URL_ROW.png")))
        << "the other layout's background stays";

    const std::string picture = game_testing::PngPicture();
    const std::vector<uint8_t> body(picture.begin(), picture.end());
    // This one file is grown until half a picture's size is left below the folder limit. A new
    // picture then does not fit, but one that replaces this very file does, since the old size is
    // taken off first.
    std::filesystem::resize_file(kept, picture_cache::kMaxFolderBytes - body.size() / 2);
    EXPECT_FALSE(picture_cache::MayStore(body, picture_cache::Folder() + "fedcba9876543210-new.png"));
    EXPECT_TRUE(picture_cache::MayStore(body, kept)) << "the file it replaces makes room";
}

// A document of `levels` nested objects: {"a":{"a":...1...}}.
std::string Nested(int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += "{\"a\":";
    return text + "1" + std::string(static_cast<size_t>(levels), '}');
}

TEST_F(MoreManagerTest, ABadConfigurationLeavesThePromotionOff) {
    // The second case carries a complete document and is refused for its status alone. The last
    // two nest arrays and objects 1,001 levels deep, and they have to end as a refused document,
    // not as a crash.
    const struct {
        const char* what;
        std::string answer;
    } cases[] = {
        {"404", engine::testing::httpAnswer(404, "Not Found", "{}")},
        {"500 with a document", engine::testing::httpAnswer(500, "Oops", PromotionDocument("http://x/", PlainGames(12)))},
        {"garbage", engine::testing::httpAnswer(200, "OK", "<html>not json")},
        {"not an object", engine::testing::httpAnswer(200, "OK", "[1, 2, 3]")},
        {"a missing picture key", engine::testing::httpAnswer(200, "OK", R"({"BG_IMG_URL_COL": "http://x/bg"})")},
        {"an \"empty\" picture key", engine::testing::httpAnswer(200, "OK", R"({"BG_IMG_URL_COL": "http://x/bg",
            "GOTIT_IMG_URL": "EMPTY", "PACKAGE": [{"AOS_PACKAGE": "a", "IMG_URL": "http://x/a"}]})")},
        {"1,001 levels of arrays",
         engine::testing::httpAnswer(200, "OK",
                                     "{\"PACKAGE\":" + std::string(1001, '[') + std::string(1001, ']') + "}")},
        {"1,001 levels of objects", engine::testing::httpAnswer(200, "OK", Nested(1001))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MoreManager::closeInstance();
        // The empty document is only a placeholder; the answer given for the document's path is
        // what the server sends.
        Serve([](const std::string&) { return std::string(); }, {{kDocumentPath, c.answer}});
        Configure();
        Settle(1);
        EXPECT_FALSE(Manager()->isReady());
        EXPECT_TRUE(Manager()->getIcons().empty());
        // The single request is the one for the configuration itself.
        EXPECT_EQ(Server().requests().size(), 1u) << "no picture is fetched";
        engine::HttpClient::reset();
    }
}

TEST_F(MoreManagerTest, AServerThatNeverAnswersStallsNoFrame) {
    Serve([](const std::string&) { return std::string(); }, {{kDocumentPath, ""}});
    Configure();
    // The frames must run while the request is under way, so the test waits until the server has
    // received it.
    Server().waitForRequests(1);
    const auto start = std::chrono::steady_clock::now();
    // 120 frames stand for two seconds of game time but have to finish in less than two real
    // seconds. A frame that waited for the answer would go past that.
    for (int frame = 0; frame < 120; ++frame) engine::Director::getInstance()->mainLoop(1.f / 60.f);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_FALSE(Manager()->isReady());
    EXPECT_FALSE(Manager()->isMoreViewOk());
}

TEST_F(MoreManagerTest, OnlyHttpAndHttpsUrlsAreFetched) {
    // The file exists and holds a usable document, so the empty list below comes from refusing the
    // scheme and not from a failed read.
    const std::string localFile = WriteData("more.json", PromotionDocument("file:///", PlainGames(12)));
    Java_com_vantorel_util_MoreManager_NativeMoreSet(nullptr, nullptr, "AOS_PACKAGE", "png", "us", kTestAppId,
                                                     ("file://" + localFile).c_str(), 1, 0);
    RunFramesUntil([] { return false; }, 20);
    EXPECT_TRUE(engine::Log::contains("not fetched (only http and https): file://"));
    EXPECT_TRUE(Manager()->getIcons().empty());

    // Pictures of another scheme are not fetched either: the promotion stays off.
    Manager()->setMoreJson(PromotionDocument("FILE:///etc/", PlainGames(12)));
    EXPECT_TRUE(engine::Log::contains("not fetched (only http and https): FILE:///etc/etc_BG_IMG_URL_COL.png"));
    EXPECT_FALSE(Manager()->isReady());
}

}  // namespace
