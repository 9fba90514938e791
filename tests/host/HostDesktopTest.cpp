// The desktop host answering the game's requests through the exported entry points.

#include <filesystem>

#include "HostEnvironmentSupport.h"
#include "HostTestSupport.h"
#include "popups/HelpPopup.h"
#include "bridge/HostRequestId.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/TouchInjector.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"

namespace game_testing {
namespace {

// Exercises a running desktop host from the game's side: tests send requests through Bridge(),
// step the game with RunFrames, and read the outcome from Main(), Desktop(), the log or the saved
// files. Toasts, panels and lists are checked right after the request, while answers such as the
// app name or the sign-in state arrive with a later frame, so the number of frames between request
// and check is part of what is tested. Tests of the services file also build GameServiceRecords
// directly on the data folder, without a host. At 60 frames a second, a two-second toast is 120
// frames.
constexpr int kFramesPerSecond = 60;

class HostDesktopTest : public HostTestFixture {};

DesktopHostOptions WithLanguage(const std::string& language) {
    DesktopHostOptions options;
    options.language = language;
    return options;
}

DesktopHostOptions WithCloudDir(const std::string& cloudDir) {
    DesktopHostOptions options;
    options.cloudDir = cloudDir;
    return options;
}

// The language code alone settles all three values: "ja" gives index 2, nation "jp" and country
// code 440 before a frame has run.
TEST_F(HostDesktopTest, StartReportsTheLocaleAtOnceAndALoadedAdvertisementInTheFirstFrame) {
    StartHost(WithLanguage("ja"));
    EXPECT_EQ(Main()->languageIndex, 2);
    EXPECT_EQ(Main()->nation, "jp");
    EXPECT_EQ(Main()->countryCode, 440);
    // Checked before the first frame to show that readiness is reported from the frame loop and
    // not from inside StartHost.
    EXPECT_FALSE(Main()->GetReadyRewardAds());
    RunFrames(1);
    EXPECT_TRUE(Main()->GetReadyRewardAds());
}

TEST_F(HostDesktopTest, AppNameAndVersionAreAnsweredInTheNextFrame) {
    StartHost();
    Bridge()->SendAppName();
    Bridge()->SendAppVersion();
    // Still empty right after the request: the answer does not come back inside the Send call, so
    // callers must not read the name until a frame has passed.
    EXPECT_EQ(Main()->appName, "");
    RunFrames(1);
    EXPECT_EQ(Main()->appName, "Tandrelle");
    EXPECT_EQ(Main()->appVersion, TANDRELLE_VERSION);
}

// Toasts must run on real frame time. With the scheduler's time scale at 3 a toast driven by it
// would end after 40 frames instead of 120, and with its targets paused it would not end at all.
TEST_F(HostDesktopTest, ToastsLastTwoSecondsEachEvenWhilePlayIsFrozenOrSpedUp) {
    StartHost();
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    scheduler->pauseAllTargetsWithMinPriority(engine::Scheduler::PRIORITY_NON_SYSTEM_MIN);
    scheduler->setTimeScale(3.f);
    Bridge()->SendToastMessage("First");
    Bridge()->SendToastMessage("Second");
    EXPECT_EQ(Desktop().Toasts().Current(), "First");
    // 119 frames leave "First" up; the 120th, run next, hands over to "Second", which waited in
    // the queue and gets its own full 120 frames.
    RunFrames(2 * kFramesPerSecond - 1);
    EXPECT_EQ(Desktop().Toasts().Current(), "First");
    RunFrames(1);
    EXPECT_EQ(Desktop().Toasts().Current(), "Second");
    RunFrames(2 * kFramesPerSecond);
    EXPECT_EQ(Desktop().Toasts().Current(), "");
    Bridge()->SendQuickToastMessage("Quick");
    // A quick toast is gone after 60 frames at the latest, half the time of an ordinary one.
    RunFrames(kFramesPerSecond);
    EXPECT_EQ(Desktop().Toasts().Current(), "");
}

TEST_F(HostDesktopTest, AdvertisementPanelsShowAndHideOnRequest) {
    StartHost();  // assets without the maker's games: the places stay empty
    Bridge()->SendShowBarAd();
    Bridge()->SendShowMidAd();
    EXPECT_FALSE(Desktop().Ads().IsBannerShown());
    EXPECT_FALSE(Desktop().Ads().IsMidAdShown());

    // The host is started again once the shipped assets are in place, so the same requests now
    // have something to show.
    UseShippedAssets();
    StartHost();
    Bridge()->SendShowBarAd();
    // Shown twice but hidden once below: requests set a state and are not counted, so a single
    // hide is enough. The doubled SendHideMidAd checks the same for hiding what is already hidden.
    Bridge()->SendShowBarAd();
    Bridge()->SendShowMidAd();
    EXPECT_TRUE(Desktop().Ads().IsBannerShown());
    EXPECT_TRUE(Desktop().Ads().IsMidAdShown());
    Bridge()->SendHideBarAd();
    Bridge()->SendHideMidAd();
    Bridge()->SendHideMidAd();
    EXPECT_FALSE(Desktop().Ads().IsBannerShown());
    EXPECT_FALSE(Desktop().Ads().IsMidAdShown());
}

TEST_F(HostDesktopTest, FullScreenAdvertisementTakesTouchesUntilATapClosesIt) {
    UseShippedAssets();
    StartHost();
    int sceneTouches = 0;
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener = engine::EventListenerTouchOneByOne::create();
    // The increment makes the result true, so the scene claims any touch that reaches it and the
    // counter tells how many did.
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) { return ++sceneTouches > 0; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    engine::Director::getInstance()->runWithScene(scene);

    Bridge()->SendFullAd();
    EXPECT_TRUE(Desktop().Ads().IsFullAdShown());
    engine::TouchInjector finger;
    // Both taps hit the same point. The first closes the advertisement and must be swallowed,
    // leaving the count at 0; the second finds nothing in the way and raises it to 1.
    finger.tap(360.f, 640.f);
    EXPECT_FALSE(Desktop().Ads().IsFullAdShown());
    EXPECT_EQ(sceneTouches, 0);
    finger.tap(360.f, 640.f);
    EXPECT_EQ(sceneTouches, 1);
}

TEST_F(HostDesktopTest, RewardedAdvertisementCountsDownPaysAndClosesOnItsButton) {
    UseShippedAssets();
    StartHost();
    RunFrames(1);
    // Read after the first frame, which also loads the advertisement; the later checks compare
    // against this amount, not against a fixed total.
    const int goldBefore = Main()->GetGold();
    Bridge()->SendRewardAd();
    EXPECT_TRUE(Desktop().RewardAd().IsPlaying());
    // Pausing the game's targets shows that the countdown does not depend on them; otherwise the
    // advertisement would hang while play is frozen.
    engine::Director::getInstance()->getScheduler()->pauseAllTargetsWithMinPriority(
        engine::Scheduler::PRIORITY_NON_SYSTEM_MIN);
    // Stops one frame short of the end: no reward has been paid and there is no close button yet,
    // so the player cannot leave early.
    RunFrames(static_cast<int>(RewardedAdvertisement::kCountdownSeconds * kFramesPerSecond) - 1);
    EXPECT_TRUE(Desktop().RewardAd().IsPlaying());
    EXPECT_EQ(Main()->GetGold(), goldBefore);
    EXPECT_EQ(Desktop().RewardAd().CloseButton(), nullptr);
    RunFrames(2);  // the countdown ends, and the game hears 'y' at the start of the next frame
    EXPECT_EQ(Main()->GetGold(), goldBefore + MetaInfo::GetInstance()->rewardAdRubies);
    ASSERT_NE(Desktop().RewardAd().CloseButton(), nullptr);
    engine::TouchInjector finger;
    finger.tap(360.f, 640.f);  // the screen itself takes taps and stays
    EXPECT_TRUE(Desktop().RewardAd().IsPlaying());
    // The position is taken from the button itself, so the test keeps working if the layout moves
    // it.
    const engine::Vec2 close = Desktop().RewardAd().CloseButton()->getPosition();
    finger.tap(close.x, close.y);
    EXPECT_FALSE(Desktop().RewardAd().IsPlaying());

    Main()->SetRewardAds(false, 1);  // as the game does once it has used the advertisement
    Bridge()->SendRewardAd();        // none loaded: a toast, no reward
    EXPECT_EQ(Desktop().Toasts().Current(), "No advertisement is ready yet. Please try again in a moment.");
    // The extra frame lets the reload time run out completely before readiness is read.
    RunFrames(static_cast<int>(RewardedAdvertisement::kReloadSeconds * kFramesPerSecond) + 1);
    EXPECT_TRUE(Main()->GetReadyRewardAds());
    // The request made while nothing was loaded paid nothing, so the gold has grown by one reward
    // only. This holds together with the earlier check only while rewardAdRubies is 30.
    EXPECT_EQ(Main()->GetGold(), goldBefore + 30);
}

TEST_F(HostDesktopTest, SignInIsAnsweredAndRememberedForTheNextRun) {
    StartHost();
    Bridge()->SendSignIn();
    RunFrames(1);
    EXPECT_TRUE(Bridge()->signedIn);
    StopHost();

    // Drops the signed-in flag held in memory, so the second host has to set it again from what
    // the first run stored.
    TemplateSingleton<NetworkManager>::ResetInstance();
    StartHost();
    RunFrames(1);
    EXPECT_TRUE(Bridge()->signedIn);
    Bridge()->SendSignOut();
    RunFrames(1);
    EXPECT_FALSE(Bridge()->signedIn);
    // Signing out must change the stored account as well as the game's flag, or the next run would
    // sign in again.
    EXPECT_FALSE(Desktop().Records().IsSignedIn());
}

TEST_F(HostDesktopTest, LeaderboardsKeepTheBestValueAndAchievementsStayUnlocked) {
    StartHost();
    Bridge()->SendLeaderboardRecode(LEADERBOARD_TOTAL_STAR, 50);
    // The lower value comes second, so keeping the latest value instead of the best would leave 30
    // here.
    Bridge()->SendLeaderboardRecode(LEADERBOARD_TOTAL_STAR, 30);
    Bridge()->SendLeaderboardRecode(LEADERBOARD_CLASSIC_SCORE, 1200);
    Bridge()->SendAchievementRecode(ACHIEVEMENT_STAR_10);
    Bridge()->SendAchievementRecode(ACHIEVEMENT_STAR_10);
    // Compares the file's exact text: leaderboard ids become string keys, and the achievement
    // unlocked twice appears once. Scores are recorded although nobody is signed in.
    EXPECT_EQ(ReadData(GameServiceRecords::kFileName),
              R"({"achievements":[0],"leaderboards":{"0":50,"1":1200},"signedIn":false})");

    // A new object has only the file to read from, so this checks loading apart from what the host
    // holds in memory.
    GameServiceRecords reread(DataDir());
    EXPECT_EQ(reread.Leaderboards(), (std::map<int, int>{{LEADERBOARD_TOTAL_STAR, 50}, {LEADERBOARD_CLASSIC_SCORE, 1200}}));
    EXPECT_EQ(reread.Achievements(), (std::set<int>{ACHIEVEMENT_STAR_10}));

    Bridge()->SendLeaderboards();
    EXPECT_TRUE(Desktop().List().IsShown());
    engine::TouchInjector().tap(100.f, 100.f);
    EXPECT_FALSE(Desktop().List().IsShown());
}

TEST_F(HostDesktopTest, AnUnreadableServicesFileStartsAnEmptyAccount) {
    // The brackets balance, but 1001 nested arrays are too deep to be accepted. "signedIn":true
    // stands in front of them, so keeping the members read before the failure would show up as a
    // signed-in account.
    const std::string deep =
        "{\"signedIn\":true,\"achievements\":" + std::string(1001, '[') + std::string(1001, ']') + "}";
    // The first text gives its three members the wrong types and ends before the outer brace
    // closes. Both texts must give the same empty account, with no part of them taken over.
    for (const std::string& text :
         {std::string(R"({"signedIn":"yes","leaderboards":[1],"achievements":{"a":1})"), deep}) {
        WriteData(GameServiceRecords::kFileName, text);
        GameServiceRecords records(DataDir());
        EXPECT_FALSE(records.IsSignedIn()) << text;
        EXPECT_TRUE(records.Leaderboards().empty());
        EXPECT_TRUE(records.Achievements().empty());
    }
}

TEST_F(HostDesktopTest, ADamagedServicesFileIsKeptAsideAndThePreviousAccountRead) {
    {
        // Each of the two changes is saved by itself, so the save holding only the score becomes
        // the previous one when the achievement is written.
        GameServiceRecords records(DataDir());
        records.SubmitScore(0, 50);
        records.Unlock(3);
    }
    const std::string deep = "{\"signedIn\":true,\"achievements\":" + std::string(1001, '[') + std::string(1001, ']') + "}";
    // Replaces only the current file; the previous save stays as it was and is what the next
    // object falls back to.
    WriteData(GameServiceRecords::kFileName, deep);
    const GameServiceRecords records(DataDir());
    EXPECT_EQ(records.Leaderboards(), (std::map<int, int>{{0, 50}}));
    EXPECT_TRUE(records.Achievements().empty()) << "the save before the achievement";
    // The damaged text is kept unchanged under its own name, so falling back does not destroy it.
    EXPECT_EQ(ReadData(std::string(GameServiceRecords::kFileName) + ".damaged"), deep);
}

TEST_F(HostDesktopTest, TwoDataFoldersSharingACloudFolderHandProgressOver) {
    // Lies beside the data folder, not in it, so neither device's own files are mixed with the
    // shared ones.
    const std::string cloudDir = DataDir() + "../shared-cloud/";
    StartHost(WithCloudDir(cloudDir));
    UserInfo* user = Main()->GetUser();
    user->saveCount = 7;
    user->gold = 900;
    Bridge()->SendGooglePlaySave();
    const std::string uploaded = ReadWholeFile(cloudDir + CloudSaveFolder::kFileName);
    // The upload is the same serialized text FileManager produces for the user, so the second
    // device can take it over as a save file.
    EXPECT_EQ(uploaded, FileManager::GetInstance()->ParseUserFile_ToStr(*user));
    StopHost();

    // The second device: its own data folder, a fresh game, the same cloud.
    const std::string secondDataDir = DataDir() + "../second-device/";
    std::filesystem::create_directories(secondDataDir);
    // The path changes before the singletons are reset, so whatever they load when created again
    // comes from the second device's empty folder and not from the first one's.
    engine::FileUtils::getInstance()->setWritablePath(secondDataDir);
    ResetGameSingletons();
    StartHost(WithCloudDir(cloudDir));
    RunFrames(1);
    EXPECT_EQ(Main()->GetGold(), 900);
    // The downloaded save is also written to the second device's own folder, byte for byte, and
    // not just applied in memory.
    EXPECT_EQ(ReadWholeFile(secondDataDir + "userInfo.json"), uploaded);
}

TEST_F(HostDesktopTest, TheCloudFolderDefaultsToOneInsideTheDataFolder) {
    StartHost();
    Bridge()->SendGooglePlaySave();
    EXPECT_TRUE(DataExists(std::string("cloud/") + CloudSaveFolder::kFileName));
}

const std::string kOwnStorePage = "https://play.google.com/store/apps/details?id=com.vantorel.ricobolt4";
const std::string kMakerPage = "https://www.vantorel.com/";

// Pairs a request with both of its outcomes, so the toast test and the browser test run over the
// same list.
struct PageCase {
    std::function<void()> send;
    std::string caption;  // the toast's first line where no browser opens the page
    std::string page;
};

// Built on demand because the last address is looked up among the assets: call it after
// UseShippedAssets, or the page may not resolve to the shipped file.
std::vector<PageCase> PageCases() {
    return {
        {[] { NetworkManager::GetInstance()->SendReview("com.vantorel.ricobolt4"); }, "Store page:", kOwnStorePage},
        {[] { NetworkManager::GetInstance()->SendFacebook(); }, "The maker's page:", kMakerPage},
        {[] { NetworkManager::GetInstance()->SendYoutube(); }, "The maker's page:", kMakerPage},
        {[] { NetworkManager::GetInstance()->SendReward(); }, "The maker's page:", kMakerPage},
        {[] { NetworkManager::GetInstance()->SendMoreGame(); }, "More games from Vantorel:",
         "file://" + engine::FileUtils::getInstance()->fullPathForFilename("web/more-games.html")},
    };
}

TEST_F(HostDesktopTest, WithoutABrowserPagesAreNamedInTheirLanguageWithTheirAddress) {
    UseShippedAssets();
    StartHost();
    for (const PageCase& c : PageCases()) {
        c.send();
        EXPECT_EQ(Desktop().Toasts().Current(), c.caption + "\n" + c.page);
        // Lets the toast run out. Without this the next one would wait in the queue and Current()
        // would still give the previous page.
        RunFrames(2 * kFramesPerSecond);
    }
    Bridge()->SendShare();
    EXPECT_EQ(Desktop().Toasts().Current(), "Share:\nCome and break blocks with me in Tandrelle! " + kOwnStorePage);
    RunFrames(2 * kFramesPerSecond);

    // The caption is looked up when the request is sent, so a language change takes effect without
    // restarting the host; the address stays the same.
    TextManager::GetInstance()->ReadTextData("de");
    Bridge()->SendYoutube();
    EXPECT_EQ(Desktop().Toasts().Current(), "Die Seite des Herstellers:\n" + kMakerPage);
}

TEST_F(HostDesktopTest, InAWindowPagesOpenInTheBrowserWithNoToast) {
    StandInOpener opener(DataDir());
    ScopedEnvironment environment{{"PATH", opener.Folder().c_str()}, {"DISPLAY", ":0"}};
    UseShippedAssets();
    DesktopHostOptions options;
    options.windowed = true;
    StartHost(options);
    for (const PageCase& c : PageCases()) {
        c.send();
        // The leading 1 is the argument count: the address arrives whole, as a single argument.
        // Waiting also removes the record, so a case cannot pass on the one before it.
        EXPECT_EQ(opener.WaitForOpened(), "1 " + c.page) << c.caption;
        EXPECT_EQ(Desktop().Toasts().Current(), "");
    }
}

TEST_F(HostDesktopTest, HelpOpensTheGamesOwnHelpPagesOverTheRunningScreen) {
    UseShippedAssets();
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    // The scene must be running before help is requested, because the popup is added to it as a
    // child.
    engine::Director::getInstance()->runWithScene(scene);
    RunFrames(1);
    StartHost();
    Bridge()->SendHelp();
    // Stops the test when there is no child, since front() on an empty list is undefined.
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<HelpPopup*>(scene->getChildren().front().get()), nullptr);
    EXPECT_EQ(Desktop().Toasts().Current(), "");
}

// Without a relay, matchmaking still opens (the popup plays a recorded opponent after its wait);
// invitations have nobody to reach.
TEST_F(HostDesktopTest, VersusRequestsAreAcceptedWithNoOpponent) {
    UseShippedAssets();
    StartHost();
    RunFrames(1);
    int heard = 0;
    engine::RefPtr<engine::Node> owner = engine::Node::create();
    // Counts the answers reaching the game; the owner node is the key under which the callback is
    // removed again.
    Bridge()->PushRefreshCallback(owner, [&](signed char*) { ++heard; });
    Bridge()->SendMultiplay();
    EXPECT_TRUE(engine::Log::contains("matchmaking without a relay"));
    EXPECT_NE(Desktop().Toasts().Current(), "Versus: no opponent found");
    Bridge()->SendInterMsg(kRequestInviteFriends);
    EXPECT_EQ(Desktop().Toasts().Current(), "Versus: no opponent found");
    // In-match messages are accepted without an opponent, but must not produce an answer the game
    // would take for one.
    for (int id : {kRequestGameRemainBlock, kRequestGameRematch, kRequestGameExit, kRequestGameStartRematch,
                   kRequestGameFinish}) {
        Bridge()->SendInterMsg(id, 1);
    }
    // Gives a queued answer a frame in which to arrive; checking at once would pass even if one
    // were on its way.
    RunFrames(1);
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(engine::Log::contains("versus request 28 accepted"));
    // The callback refers to the local counter, so it is removed before that goes out of scope.
    Bridge()->PopRefreshCallback(owner);
}

TEST_F(HostDesktopTest, UnknownRequestsAreLoggedAndIgnored) {
    StartHost();
    // Covers both forms of SendInterMsg, numbers and text. The log line repeats the values sent,
    // so an unknown request can be traced to its sender.
    Bridge()->SendInterMsg(999, 1, 2, 3);
    Bridge()->SendInterMsg(998, std::string("text"));
    EXPECT_TRUE(engine::Log::contains("request 999 (1 2 3) is not one a host knows; ignored"));
    EXPECT_TRUE(engine::Log::contains("request 998 with text \"text\" is not one a host knows; ignored"));
}

}  // namespace
}  // namespace game_testing
