// The consent manager: which reported countries are asked, what each outcome stores in the
// key-value store file at once, asking at every start until the player agrees, and the address
// of the consent information page.

#include <gtest/gtest.h>

#include "ConsentTestSupport.h"
#include "SettingsStoreFile.h"
#include "core/MainManager.h"

namespace {

// The fixture adds no set-up of its own. In these tests a call of StartConsent stands for one
// start of the game: it purges the manager and builds a new one from the country the host reports,
// while the settings store keeps what an earlier start saved.
class GdprManagerTest : public game_testing::ConsentTestFixture {};

// A player recorded as outside the list ("GDPR_CHECK_ON" cleared without agreeing) is asked when
// the device reports a listed country; one who agreed is not asked again.
TEST_F(GdprManagerTest, OnlyAReportedCountryOfTheListIsAskedUntilAgreeing) {
    // "gb-x" is asked although letters follow the code, while "d" is a reported country that is
    // simply not on the list. "null" in either case and the empty string count as not reported, so
    // they are unknown and nobody is asked.
    const struct {
        const char* country;
        bool storedCheckOff;  // "GDPR_CHECK_ON" stored false before the start
        bool storedAgree;     // "GDPR_AGREE" stored true before the start
        bool asked;
        bool unknown;
        // "unset" means the key is absent from the store file: being asked writes nothing under it
        // until the player answers, whereas a country outside the list stores false at once.
        const char* checkOnAfter;
    } cases[] = {
        {"de", false, false, true, false, "unset"},   {"DE", false, false, true, false, "unset"},
        {"no", false, false, true, false, "unset"},   {"gb-x", false, false, true, false, "unset"},
        {"us", false, false, false, false, "false"},  {"null", false, false, false, true, "false"},
        {"NULL", false, false, false, true, "false"}, {"", false, false, false, true, "false"},
        {"d", false, false, false, false, "false"},   {"de", true, false, true, false, "false"},
        {"de", true, true, false, false, "false"},    {"us", true, false, false, false, "false"},
    };
    for (const auto& c : cases) {
        // Rows must not inherit stored answers. The last row expects consentApplies to be false
        // for "us", although the row before it stored GDPR_AGREE as true.
        engine::UserDefault::reset();
        test_support::RemoveSettingsStore(DataDir());
        if (c.storedCheckOff) engine::UserDefault::getInstance()->setBoolForKey(GdprManager::kCheckOnKey, false);
        if (c.storedAgree) engine::UserDefault::getInstance()->setBoolForKey(GdprManager::kAgreeKey, true);
        // The flags are stored before the manager is created, because a new manager already knows
        // about a stored agreement before checkGdprOn runs.
        GdprManager* consent = StartConsent(c.country);
        EXPECT_EQ(consent->countryUnknown, c.unknown) << c.country;
        EXPECT_EQ(consent->checkGdprOn(), c.asked) << c.country << " " << c.storedCheckOff;
        EXPECT_EQ(consent->askConsent, c.asked) << c.country;
        // The rules apply to a player who is asked now and also to one who agreed earlier. "de"
        // with a stored agreement is not asked, yet consentApplies stays true.
        EXPECT_EQ(consent->consentApplies, c.asked || c.storedAgree) << c.country;
        EXPECT_EQ(Stored(GdprManager::kCheckOnKey), c.checkOnAfter) << c.country << " " << c.storedCheckOff;
        // The country is stored as reported, with no change of case: "DE" stays "DE", and an empty
        // report is stored as an empty text rather than left "unset".
        EXPECT_EQ(Stored(GdprManager::kCountryKey), c.country) << c.country;
    }
}

TEST_F(GdprManagerTest, EachOutcomeIsInTheStoreFileAtOnce) {
    const struct {
        // A pointer to the outcome method lets one loop run all three; the fields after it are
        // what that method must leave behind.
        void (GdprManager::*outcome)();
        const char* agree;
        const char* checkOn;
        bool applies;
    } cases[] = {
        {&GdprManager::setAgree, "true", "false", true},
        {&GdprManager::setDisAgree, "false", "true", false},
        {&GdprManager::setNoEu, "false", "false", false},
    };
    for (const auto& c : cases) {
        // The store is deliberately carried from row to row. The second row starts with agree
        // "true" and check-on "false" from the first and has to turn both round; the third then
        // has to turn check-on back to "false".
        GdprManager* consent = StartConsent("fr");
        consent->checkGdprOn();
        (consent->*c.outcome)();
        // Stored reads the file, not the manager, so this holds only if the outcome has been
        // written by the time it returns.
        EXPECT_EQ(Stored(GdprManager::kAgreeKey), c.agree);
        EXPECT_EQ(Stored(GdprManager::kCheckOnKey), c.checkOn);
        EXPECT_EQ(consent->consentApplies, c.applies);
    }
}

TEST_F(GdprManagerTest, APlayerOfTheListIsAskedAtEveryStartUntilItAgrees) {
    // Two starts with no answer between them: asking alone must not count as an answer.
    EXPECT_TRUE(StartConsent("it")->checkGdprOn());
    EXPECT_TRUE(StartConsent("it")->checkGdprOn());
    StartConsent("it")->setAgree();
    GdprManager* afterAgreeing = StartConsent("it");
    EXPECT_TRUE(afterAgreeing->consentApplies) << "the options menu offers the review";
    EXPECT_FALSE(afterAgreeing->checkGdprOn());
    EXPECT_FALSE(afterAgreeing->askConsent);
    EXPECT_TRUE(afterAgreeing->consentApplies);

    afterAgreeing->setDisAgree();
    EXPECT_TRUE(StartConsent("it")->checkGdprOn()) << "a withdrawal asks again at the next start";
}

TEST_F(GdprManagerTest, WithoutAHostTheCountryIsUnknownAndNobodyIsAsked) {
    // The host is removed before the manager is purged, so the new manager is created without one.
    // The fixture's host object still exists, which lets the last check see that no page was
    // opened through it.
    HostConnection::Install(nullptr);
    GdprManager::purgeGdprManager();
    GdprManager* consent = GdprManager::getInstance();
    EXPECT_TRUE(consent->countryUnknown);
    EXPECT_FALSE(consent->checkGdprOn());
    consent->goDetailView();
    EXPECT_TRUE(Host().openedUrls.empty());
}

// The unequal pairs differ in length in both directions, so comparing only as far as the shorter
// text would wrongly accept "nul" and "nulls" for "null".
TEST_F(GdprManagerTest, IequalsComparesLengthAndLettersWithoutCase) {
    EXPECT_TRUE(GdprManager::iequals("Null", "nULL"));
    EXPECT_TRUE(GdprManager::iequals("", ""));
    EXPECT_FALSE(GdprManager::iequals("nul", "null"));
    EXPECT_FALSE(GdprManager::iequals("nulls", "null"));
}

TEST_F(GdprManagerTest, LearnMoreOpensThePageOnTheConsentServerElseTheShippedOne) {
    GdprManager* consent = StartConsent("de");
    MainManager::GetInstance()->languageIndex = 1;  // English: the page's default section
    // The macro must expand to a string literal, since the three pieces are joined at compile
    // time.
    const std::string shipped = "file://" TANDRELLE_DEFAULT_ASSETS_DIR "/GdprServer/aosdesc.html";
    const struct {
        const char* server;
        std::string page;
    } cases[] = {
        {"", shipped},
        {"https://consent.example:8443", "https://consent.example:8443/GdprServer/aosdesc.html"},
        {"http://127.0.0.1:9000/", "http://127.0.0.1:9000/GdprServer/aosdesc.html"},
    };
    for (const auto& c : cases) {
        GdprManager::setConsentServer(c.server);
        Host().openedUrls.clear();
        consent->goDetailView();
        // Comparing the whole list also proves that exactly one page was opened.
        EXPECT_EQ(Host().openedUrls, std::vector<std::string>{c.page}) << c.server;
    }

    // The page holds every language: the address names the player's.
    for (const auto& [index, page] : {std::pair{5, "https://consent.example:8443/GdprServer/aosdesc.html#de"},
                                      std::pair{4, "https://consent.example:8443/GdprServer/aosdesc.html#zh-TW"}}) {
        MainManager::GetInstance()->languageIndex = index;
        GdprManager::setConsentServer("https://consent.example:8443");
        Host().openedUrls.clear();
        consent->goDetailView();
        EXPECT_EQ(Host().openedUrls, std::vector<std::string>{page});
    }

    GdprManager::setConsentServer("");
    // Narrowing the search to the test's own asset directory hides the shipped page, which the
    // first row above would otherwise find again.
    engine::FileUtils::getInstance()->setSearchPaths({AssetDir()});
    Host().openedUrls.clear();
    consent->goDetailView();
    EXPECT_TRUE(Host().openedUrls.empty()) << "no server and no shipped page: nothing to open";
}

}  // namespace
