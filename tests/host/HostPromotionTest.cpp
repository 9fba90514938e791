// The desktop host's part in the cross-promotion: --promo-url and --installed hand the
// configuration over at start-up as a phone's host would, and store pages open in the browser
// only for plain store identifiers and only with a display.

#include <gtest/gtest.h>

#include <algorithm>

#include "HostTestSupport.h"
#include "PromotionTestSupport.h"
#include "host/StorePage.h"

namespace game_testing {
namespace {

// Runs the host against a loopback server that plays the promotion site, and checks which games
// MoreManager lists and which package names may become store pages. A test puts the served address
// into the options, starts the host and runs frames until the manager is ready, because the
// configuration arrives over HTTP. The server belongs to the fixture and must outlive the client's
// requests.
class HostPromotionTest : public HostTestFixture {
protected:
    void TearDown() override {
        // The client goes first, so no transfer is still under way when the server it talks to is
        // destroyed.
        engine::HttpClient::reset();
        server_.reset();
        HostTestFixture::TearDown();
    }

    // Serves a configuration of 14 games (one allowed only in Korea, one in us|gb|kr) and pictures
    // for any path.
    std::string ServeConfiguration() {
        std::vector<PromotedGame> games = PlainGames(12);
        games.push_back({"com.test.koreaonly", "kr", "empty"});
        games.push_back({"com.test.anglo", "us|gb|kr", "empty"});
        // The games are captured by value because the handler outlives this function. It reads
        // server_ only when a request comes in, by which time the assignment is done and the
        // address is known.
        server_ = std::make_unique<engine::testing::LoopbackServer>(100, [this, games](const std::string& head) {
            const std::string path = engine::testing::requestPath(head);
            const std::string body = path == "/more.json" ? PromotionDocument(server_->url("/"), games) : PngPicture();
            return engine::testing::httpAnswer(200, "OK", body);
        });
        return server_->url("/more.json");
    }

    std::unique_ptr<engine::testing::LoopbackServer> server_;
};

TEST_F(HostPromotionTest, APromotionUrlConfiguresTheGameAtStartWithTheInstalledGames) {
    DesktopHostOptions options;
    options.promoUrl = ServeConfiguration();
    options.country = "us";
    options.installedPackages = {"com.test.game2", "com.test.game7"};
    StartHost(options);
    ASSERT_TRUE(RunFramesUntil([] { return MoreManager::getInstance()->isReady(); }));

    const std::vector<_IconInfo>& icons = MoreManager::getInstance()->getIcons();
    // 12 plain games and the two with country rules make 14; "us" matches "us|gb|kr" but not "kr",
    // which leaves 13.
    ASSERT_EQ(icons.size(), 13u) << "a US device: the Korean game is not listed";
    for (const _IconInfo& icon : icons)
        EXPECT_EQ(icon.state, icon.package == "com.test.game2" || icon.package == "com.test.game7") << icon.package;
    EXPECT_EQ(MoreManager::getInstance()->getScreen(), VANT_SCREEN_COL);
    EXPECT_TRUE(engine::Log::contains("(country \"us\", app com.vantorel.ricobolt4)"));
    // The server's own request list shows that the picture was really fetched, and under a .webp
    // name.
    const std::vector<std::string> heads = server_->requests();
    EXPECT_TRUE(std::any_of(heads.begin(), heads.end(), [](const std::string& head) {
        return engine::testing::requestPath(head) == "/icon_com.test.game1.webp";
    })) << "WebP pictures";
}

// The country rules follow the device country (--country), never the language's usual country.
TEST_F(HostPromotionTest, TheCountryRulesFollowTheDeviceCountryNotTheLanguage) {
    const struct {
        const char* language;
        const char* country;
        // "GB" matches the lower-case "gb" in the rule, so case does not matter, while "null"
        // matches no country and hides the game. English with "de" also hides it, although English
        // usually goes with a listed country.
        bool angloShown;
    } cases[] = {{"en", "de", false}, {"ko", "GB", true}, {"de", "us", true}, {"en", "null", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.country);
        // Starts each round with a new manager; otherwise isReady() could still be true from the
        // round before and the old list would be checked.
        MoreManager::closeInstance();
        DesktopHostOptions options;
        options.promoUrl = ServeConfiguration();
        options.language = c.language;
        options.country = c.country;
        StartHost(options);
        ASSERT_TRUE(RunFramesUntil([] { return MoreManager::getInstance()->isReady(); }));
        const std::vector<_IconInfo>& icons = MoreManager::getInstance()->getIcons();
        EXPECT_EQ(std::any_of(icons.begin(), icons.end(),
                              [](const _IconInfo& icon) { return icon.package == "com.test.anglo"; }),
                  c.angloShown);
        // Resets the client before the next round's ServeConfiguration replaces, and so destroys,
        // the server it was using.
        engine::HttpClient::reset();
    }
}

TEST_F(HostPromotionTest, WithoutAPromotionUrlNothingIsConfigured) {
    DesktopHostOptions options;
    // Installed packages alone must not start the promotion; only an address does.
    options.installedPackages = {"com.test.game2"};
    StartHost(options);
    RunFrames(3);
    EXPECT_FALSE(engine::Log::contains("cross-promotion:"));
    EXPECT_FALSE(MoreManager::getInstance()->isMoreViewOk());
}

TEST_F(HostPromotionTest, StorePagesOpenOnlyForPlainIdentifiersAndOnlyWithADisplay) {
    const struct {
        const char* package;
        // Letters, digits, dots and underscores pass. An empty name, a leading dash, spaces, shell
        // or query characters, a whole URL and non-ASCII bytes are refused, since the name goes
        // into an address handed to another program.
        bool plain;
    } names[] = {
        {"com.vantorel.pebbledrift", true}, {"com.game_2", true},       {"", false},
        {"com.x; rm -rf ~", false},         {"--help", false},          {"com.x&id=1", false},
        {"http://evil.test/", false},       {"com.\xed\x95\x9c", false},
    };
    for (const auto& name : names) EXPECT_EQ(store_page::IsPlainPackageName(name.package), name.plain) << name.package;
    EXPECT_EQ(store_page::UrlFor("com.a.b"), "https://play.google.com/store/apps/details?id=com.a.b");

    // With a display, an identifier that is not plain is only logged, never handed on.
    DesktopHostOptions options;
    options.windowed = true;
    StartHost(options);
    Bridge()->SendReview("com.x; rm -rf ~");
    EXPECT_EQ(Desktop().Toasts().Current(), "");
    EXPECT_TRUE(engine::Log::contains("no page to open"));
    // Together with the empty toast this shows that the name was dropped before either way of
    // presenting a page was tried.
    EXPECT_FALSE(engine::Log::contains("with xdg-open"));
}

}  // namespace
}  // namespace game_testing
