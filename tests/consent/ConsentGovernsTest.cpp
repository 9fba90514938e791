// What consent governs, end to end with the desktop host: for a player in a consent country no
// advertisement is loaded or shown, no device identifier reaches the host and the
// cross-promotion's loopback server sees no request before the player agrees or after the
// player withdraws; all of it happens once the player agrees, and at once for players who need
// not be asked.

#include <gtest/gtest.h>

#include "HostTestSupport.h"
#include "PromotionTestSupport.h"
#include "SettingsStoreFile.h"
#include "bridge/ConsentGate.h"
#include "bridge/HostRequestId.h"
#include "consent/GdprManager.h"
#include "engine/net/HttpClient.h"

namespace game_testing {
namespace {

class ConsentGovernsTest : public HostTestFixture {
protected:
    void TearDown() override {
        engine::HttpClient::reset();
        server_.reset();
        HostTestFixture::TearDown();
    }

    // A host over a fresh promotion server, reporting `country`, then the launch's consent
    // decision and the game's own requests of an advertisement and the identifier.
    void StartGame(const std::string& country) {
        server_ = std::make_unique<engine::testing::LoopbackServer>(100, [this](const std::string& head) {
            const bool configuration = engine::testing::requestPath(head) == "/more.json";
            return engine::testing::httpAnswer(
                200, "OK", configuration ? PromotionDocument(server_->url("/"), PlainGames(12)) : PngPicture());
        });
        consent_gate::Reset();  // undecided, as before a launch
        DesktopHostOptions options;
        options.country = country;
        options.promoUrl = server_->url("/more.json");
        StartHost(options);
        TemplateSingleton<MainManager>::ResetInstance();
        ASSERT_TRUE(Main()->Init());  // introduces the app, with its identifier, to the host
        GdprManager::getInstance()->checkGdprOn();
        Bridge()->SendShowBarAd();
    }

    // Nothing consent governs has happened: a request in flight or answered would show here.
    void ExpectNothingShared(const char* when) {
        RunFrames(30);
        EXPECT_EQ(server_->served(), 0) << when;
        EXPECT_EQ(engine::HttpClient::getInstance()->pendingRequests(), 0u) << when;
        EXPECT_FALSE(Desktop().RewardAd().IsLoaded()) << when;
        EXPECT_FALSE(Desktop().Ads().IsBannerShown()) << when;
        EXPECT_FALSE(engine::Log::contains("device identifier")) << when;
    }

    void ExpectEverythingShared(const char* when) {
        EXPECT_TRUE(RunFramesUntil([this] { return server_->served() >= 1; })) << when;
        EXPECT_TRUE(Desktop().RewardAd().IsLoaded()) << when;
        EXPECT_TRUE(engine::Log::contains("device identifier")) << when;
    }

    std::unique_ptr<engine::testing::LoopbackServer> server_;
};

TEST_F(ConsentGovernsTest, NothingConsentGovernsHappensBeforeAgreeingOrAfterWithdrawing) {
    UseShippedAssets();  // the maker's games, which the house advertisements show
    for (const char* country : {"de", "FR", "gb", "no"}) {
        SCOPED_TRACE(country);
        engine::Log::clearRecent();
        test_support::RemoveSettingsStore(DataDir());
        engine::UserDefault::reset();
        GdprManager::purgeGdprManager();
        StartGame(country);
        ASSERT_TRUE(GdprManager::getInstance()->askConsent);
        ExpectNothingShared("before the answer");

        GdprManager::getInstance()->setAgree();
        ExpectEverythingShared("after agreeing");
        Bridge()->SendShowBarAd();
        EXPECT_TRUE(Desktop().Ads().IsBannerShown());

        GdprManager::getInstance()->setDisAgree();
        Bridge()->SendHideBarAd();
        engine::HttpClient::reset();
        engine::Log::clearRecent();
        StartGame(country);  // the withdrawn player's next start, until the game has ended
        ExpectNothingShared("after withdrawing");
        engine::HttpClient::reset();
        StopHost();
    }
}

TEST_F(ConsentGovernsTest, PlayersWhoNeedNotBeAskedGetEverythingAtOnce) {
    UseShippedAssets();
    for (const char* country : {"us", "kr", "null", ""}) {
        SCOPED_TRACE(country);
        engine::Log::clearRecent();
        GdprManager::purgeGdprManager();
        StartGame(country);
        EXPECT_FALSE(GdprManager::getInstance()->askConsent);
        ExpectEverythingShared("at start");
        EXPECT_TRUE(Desktop().Ads().IsBannerShown());
        engine::HttpClient::reset();
        StopHost();
    }
}

TEST_F(ConsentGovernsTest, TheGamesRequestsOfAdvertisementsAndAccountDataWaitForConsent) {
    const struct {
        const char* country;
        bool agreed;
        bool sent;
    } cases[] = {{"de", false, false}, {"de", true, true}, {"it", false, false}, {"us", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.country) + (c.agreed ? " agreed" : ""));
        Host().Clear();
        HostConnection::Install(&Host());
        Host().country = c.country;
        engine::UserDefault::getInstance()->setBoolForKey(GdprManager::kAgreeKey, c.agreed);
        GdprManager::purgeGdprManager();
        TemplateSingleton<MainManager>::ResetInstance();
        ASSERT_TRUE(Main()->Init());
        GdprManager::getInstance()->checkGdprOn();
        Bridge()->SendRewardAd();
        Bridge()->SendFullAd();
        Bridge()->SendSignIn();
        Bridge()->SendGooglePlaySave();
        EXPECT_EQ(Host().Count(kRequestUUID) > 0, c.sent);
        EXPECT_EQ(Host().Count(kRequestRewardAd) > 0, c.sent);
        EXPECT_EQ(Host().Count(kRequestFullAd) > 0, c.sent);
        EXPECT_EQ(Host().Count(kRequestSignIn) > 0, c.sent);
        EXPECT_GT(Host().Count(kRequestAppName), 0) << "what consent does not govern always goes";
    }
}

}  // namespace
}  // namespace game_testing
