// The two slide menus of the main menu: the ways they close and their callback, the options'
// sound switch, social page and consent row, and the game-services sign-in state.

#include <gtest/gtest.h>

#include <algorithm>

#include "MainMenuTestSupport.h"
#include "bridge/HostMessage.h"
#include "bridge/HostRequestId.h"
#include "consent/GdprManager.h"
#include "consent/GdprPopup.h"
#include "menus/GameCenterPopup.h"
#include "menus/GameOptionPopup.h"

namespace {

using engine::Vec2;

// Opens the options and game-services menus through one helper and checks how they close and what
// their buttons do. OpenSlideMenu builds the popup with a callback that counts in closed_, adds it
// to the scene and lets the panel slide in, since touches are aimed at points on the resting
// panel. A close is a slide followed by the callback, so time has to pass before closed_ is read.
// Some tests touch the screen, while others call the OnClick methods directly and look at the
// requests the host recorded.
class SlideMenuTest : public game_testing::MainMenuFixture {
protected:
    void SetUp() override {
        MainMenuFixture::SetUp();
        // Language 1 uses the picture names without a language suffix, which the sound and social
        // page tests expect.
        MainManager::GetInstance()->languageIndex = 1;
    }

    // The returned pointer is not an owning one: the scene keeps the popup, so it is valid only
    // until the menu has closed. The flag also fixes the real type, which is what makes the
    // callers' static_cast correct.
    SlideMenuPopup* OpenSlideMenu(bool options) {
        engine::RefPtr<SlideMenuPopup> popup;
        if (options)
            popup = GameOptionPopup::CreateLayer([this] { ++closed_; });
        else
            popup = GameCenterPopup::CreateLayer([this] { ++closed_; });
        Open(popup.get());
        AdvanceSeconds(0.5f);  // slid in
        return popup.get();
    }
    // A design point on the panel, from the panel's own coordinates.
    static Vec2 OnPanel(SlideMenuPopup* popup, const Vec2& local) { return popup->GetPanel()->convertToWorldSpace(local); }
    // Moves the finger by dx in four steps, positive to the right. The frames between press, drag
    // and release let the menu handle each stage of the touch separately.
    static void Swipe(const Vec2& from, float dx) {
        engine::TouchInjector finger;
        finger.press(from);
        RunFrames(1);
        finger.drag(from + Vec2(dx, 0.f), 4);
        RunFrames(1);
        finger.release();
        RunFrames(1);
    }
    // Feeds the bytes in where messages from the host arrive, so a test can play the host's
    // answer.
    void Receive(const std::vector<signed char>& message) {
        NetworkManager::GetInstance()->ReceiveInterMsg(message.data(), message.size());
    }

    int closed_ = 0;
};

TEST_F(SlideMenuTest, EachWayOfClosingCallsBackOnceAfterTheSlide) {
    struct Case {
        const char* name;
        bool options;
        std::function<void(SlideMenuPopup*)> act;
        bool closes;
    };
    // An empty stretch of each panel, clear of its buttons.
    const Vec2 optionsGap(20.f, 600.f), servicesGap(20.f, 400.f);
    // Pins the swipe limit from both sides: 101 units close a menu, 100 do not. The direction
    // counts too, as options close to the right and services to the left, where even 200 to the
    // right does nothing. The left swipes start 150 further in, so the finger goes from 170 to 69
    // across the panel instead of running off its left edge.
    const Case cases[] = {
        {"options button", true, [](SlideMenuPopup* p) { Tap(OnPanel(p, {448.f, 1070.f})); }, true},
        {"options back key", true, [](SlideMenuPopup*) { PressBackKey(); }, true},
        {"options tap beside", true, [](SlideMenuPopup*) { Tap({60.f, 640.f}); }, true},
        {"options swipe 101", true, [&](SlideMenuPopup* p) { Swipe(OnPanel(p, optionsGap), 101.f); }, true},
        {"options swipe 100", true, [&](SlideMenuPopup* p) { Swipe(OnPanel(p, optionsGap), 100.f); }, false},
        {"options tap on panel", true, [&](SlideMenuPopup* p) { Tap(OnPanel(p, optionsGap)); }, false},
        {"services button", false, [](SlideMenuPopup* p) { Tap(OnPanel(p, {52.f, 1070.f})); }, true},
        {"services back key", false, [](SlideMenuPopup*) { PressBackKey(); }, true},
        {"services tap beside", false, [](SlideMenuPopup*) { Tap({660.f, 640.f}); }, true},
        {"services swipe left 101", false, [&](SlideMenuPopup* p) { Swipe(OnPanel(p, servicesGap) + Vec2(150.f, 0.f), -101.f); }, true},
        {"services swipe left 100", false, [&](SlideMenuPopup* p) { Swipe(OnPanel(p, servicesGap) + Vec2(150.f, 0.f), -100.f); }, false},
        {"services swipe right", false, [&](SlideMenuPopup* p) { Swipe(OnPanel(p, servicesGap), 200.f); }, false},
    };
    for (const Case& c : cases) {
        closed_ = 0;
        SlideMenuPopup* popup = OpenSlideMenu(c.options);
        c.act(popup);
        RunFrames(1);
        EXPECT_EQ(closed_, 0) << c.name << ": the callback waits for the slide";
        AdvanceSeconds(0.55f);
        EXPECT_EQ(closed_, c.closes ? 1 : 0) << c.name;
        EXPECT_EQ(RunningScene()->getChildrenCount(), c.closes ? 0u : 1u) << c.name;
        // A menu that rightly stayed open is now closed by two exits in a row, which must still
        // give one callback. This also empties the scene for the next case.
        if (!c.closes) {
            popup->OnClick_Exit();
            popup->OnClick_Exit();
            AdvanceSeconds(0.6f);
            EXPECT_EQ(closed_, 1) << c.name << ": once";
        }
    }
}

TEST_F(SlideMenuTest, TheSoundSwitchClicksOnlyWhenItTurnsSoundOn) {
    auto* options = static_cast<GameOptionPopup*>(OpenSlideMenu(true));
    ASSERT_TRUE(MainManager::GetInstance()->GetSound_Eff());
    // Clicks are compared with a count taken after opening, so only those made by the switch
    // matter. Off adds none and on adds one: the new state decides, not the old one.
    const int clicks = ClickCount();
    options->OnClick_Sound_Eff();
    EXPECT_FALSE(MainManager::GetInstance()->GetSound_Eff());
    EXPECT_EQ(ClickCount(), clicks);
    EXPECT_TRUE(ShowsFrame(options, "slide_soundoff.webp"));
    options->OnClick_Sound_Eff();
    EXPECT_TRUE(MainManager::GetInstance()->GetSound_Eff());
    EXPECT_EQ(ClickCount(), clicks + 1);
    EXPECT_TRUE(ShowsFrame(options, "slide_soundon.webp"));
    EXPECT_EQ(closed_, 0) << "the switch keeps the menu open";
}

TEST_F(SlideMenuTest, PicturesWithWordsFollowTheLanguage) {
    const struct {
        int languageIndex;
        const char* sound;
        const char* signIn;
        const char* signOut;
    } cases[] = {{0, "slide_soundon_kr.webp", "slide_signin_kr.webp", "slide_signout_kr.webp"},
                 {2, "slide_soundon_jp.webp", "slide_signin_jp.webp", "slide_signout_jp.webp"},
                 {5, "slide_soundon.webp", "slide_signin.webp", "slide_signout.webp"}};
    for (const auto& c : cases) {
        MainManager::GetInstance()->languageIndex = c.languageIndex;
        // The temporary popup lives until the end of the statement, long enough for the check
        // without being added to the scene. Each one is built after the language and sign-in state
        // are set, because it has to show them from the start.
        EXPECT_TRUE(ShowsFrame(GameOptionPopup::CreateLayer(nullptr).get(), c.sound)) << c.languageIndex;
        NetworkManager::GetInstance()->signedIn = false;
        EXPECT_TRUE(ShowsFrame(GameCenterPopup::CreateLayer(nullptr).get(), c.signIn)) << c.languageIndex;
        NetworkManager::GetInstance()->signedIn = true;
        EXPECT_TRUE(ShowsFrame(GameCenterPopup::CreateLayer(nullptr).get(), c.signOut)) << c.languageIndex;
    }
}

TEST_F(SlideMenuTest, TheMainMenuFlipsTheSocialPageEachTimeTheOptionsClose) {
    OpenMenu();
    for (const char* shown : {"slide_connect2.webp", "slide_connect.webp", "slide_connect2.webp"}) {
        Menu()->OnClick_Btn(nullptr, BUTTON_OPTION);
        auto* options = FrontPopup<GameOptionPopup>();
        ASSERT_NE(options, nullptr);
        EXPECT_TRUE(ShowsFrame(options, shown)) << shown;
        // Remembers how many requests were sent so far, so that only those caused by the social
        // button are compared.
        const size_t first = Host().Sent().size();
        options->OnClick_Connect();
        const int expected = std::string(shown) == "slide_connect.webp" ? kRequestFacebook : kRequestYoutube;
        EXPECT_EQ(SentIdsSince(first), std::vector<int>{expected}) << shown;
        // Nothing else in the loop closes the options, so the social button's own close has to
        // finish here. That close flips the page for the next round; without the wait the next
        // opening would come too early.
        AdvanceSeconds(0.6f);
    }
}

TEST_F(SlideMenuTest, TheConsentRowAppearsOnlyWhereConsentApplies) {
    EXPECT_FALSE(GameOptionPopup::CreateLayer(nullptr)->HasConsentButton());
    // Has to be set before the menu is opened, since the check above shows a menu built without it
    // has no consent row.
    GdprManager::getInstance()->consentApplies = true;
    auto* options = static_cast<GameOptionPopup*>(OpenSlideMenu(true));
    EXPECT_TRUE(options->HasConsentButton());
    const size_t before = RunningScene()->getChildrenCount();
    // The count is taken with the options already open, so one more child means the consent popup
    // was added beside them and did not replace them.
    options->OnClick_GDPR();
    EXPECT_EQ(RunningScene()->getChildrenCount(), before) << "opens during the next frame";
    RunFrames(1);
    ASSERT_EQ(RunningScene()->getChildrenCount(), before + 1);
    const auto& children = RunningScene()->getChildren();
    EXPECT_TRUE(std::any_of(children.begin(), children.end(),
                            [](const auto& child) { return dynamic_cast<GdprPopup*>(child.get()) != nullptr; }));
    EXPECT_EQ(closed_, 0);
}

TEST_F(SlideMenuTest, TheServicesMenuFollowsTheHostsSignInState) {
    auto* services = static_cast<GameCenterPopup*>(OpenSlideMenu(false));
    EXPECT_TRUE(services->GetSignInButton()->isVisible());
    EXPECT_FALSE(services->GetSignOutButton()->isVisible());
    services->OnClick_SignIn();
    EXPECT_EQ(Host().Count(kRequestSignIn), 1);
    // Plays the host's reply to the request. The open menu must swap its two buttons on this
    // message, without being built again.
    Receive(HostMessage::MakeSignIn(true));
    EXPECT_FALSE(services->GetSignInButton()->isVisible());
    EXPECT_TRUE(services->GetSignOutButton()->isVisible());
    services->OnClick_SignOut();
    EXPECT_EQ(Host().Count(kRequestSignOut), 1);
    Receive(HostMessage::MakeSignIn(false));
    EXPECT_TRUE(services->GetSignInButton()->isVisible());
    EXPECT_EQ(closed_, 0) << "signing in or out keeps the menu open";

    // Unlike signing in or out, this choice closes the menu, so the callback is due once the slide
    // is over.
    services->OnClick_Multiplayer();
    EXPECT_EQ(Host().Count(kRequestMultiplay), 1);
    AdvanceSeconds(0.6f);
    EXPECT_EQ(closed_, 1);
}

}  // namespace
