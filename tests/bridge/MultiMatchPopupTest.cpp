// The versus matchmaking popup: opened by the host's ready call over the running scene, waiting
// with rolling flags, the fallback to a recorded opponent, a match from the host, the lifted time
// limit, cancel, late match texts and a map the game cannot play.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "BridgeTestSupport.h"
#include "PopupTestSupport.h"
#include "bridge/HostRequestId.h"
#include "bridge/MultiMatchPopup.h"
#include "bridge/NativeEntryPoints.h"
#include "core/GlobalTextList.h"
#include "engine/events/EventListener.h"
#include "game/GameScene.h"
#include "game/VersusRules.h"

namespace {

// Opens the matchmaking popup, mostly through the host's exported entry points, runs frames, and
// then looks at what the popup shows, what the fake host was sent and which scene is running. The
// fixture puts a touch listener on the scene below; its paused flag tells whether the popup holds
// that scene's input. Waiting times come from MetaInfo and are turned into frames at this rate, so
// a test passes a time limit by running frames past it. Host().Clear() separates the requests of
// one step from those of the next.
constexpr int kFramesPerSecond = 60;

// Notes the click count at the moment the room is left.
class ExitWatchingHost : public game_testing::FakeHost {
public:
    explicit ExitWatchingHost(std::function<int()> clicks) : clicks_(std::move(clicks)) {}
    // The count is taken while the exit request is being made, because after OnClick_Cancel has
    // returned both the request and the click are done and their order can no longer be told. The
    // call then goes on to FakeHost as usual.
    void doJniMessage(int id, int a, int b, int c) override {
        if (id == kRequestGameExit) clicksAtExit.push_back(clicks_());
        FakeHost::doJniMessage(id, a, b, c);
    }
    using FakeHost::doJniMessage;
    std::vector<int> clicksAtExit;

private:
    std::function<int()> clicks_;
};

class MultiMatchPopupTest : public game_testing::PopupTestFixture {
protected:
    // The base SetUp has to come first, as the listener is attached to the running scene.
    void SetUp() override {
        PopupTestFixture::SetUp();
        // A listener of the scene below, to see whether the popup holds its input.
        sceneListener_ = engine::EventListenerTouchOneByOne::create();
        sceneListener_->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
        // Tying the listener to the running scene makes it one of that scene's own, so pausing the
        // scene's input shows in isPaused().
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            sceneListener_.get(), RunningScene());
    }

    std::vector<const char*> Sheets() const override {
        return {"pList/7_pop.plist", "pList/clipping.plist", "pList/flag.plist", "pList/1_main.plist"};
    }

    // The popup the host's ready call opens over the running scene, once a frame has passed.
    MultiMatchPopup* OpenByHost(const char* readyText) {
        Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlayGameReady(nullptr, nullptr, readyText);
        RunFrames(1);
        return Popup();
    }
    // Searches only the direct children of the running scene and returns the first popup found.
    // Null means that the popup is closed or that another scene without one has taken over.
    MultiMatchPopup* Popup() const {
        for (const auto& child : RunningScene()->getChildren())
            if (auto* popup = dynamic_cast<MultiMatchPopup*>(child.get())) return popup;
        return nullptr;
    }
    // The cast drops a part of a frame: 0.5 seconds are 30 frames, 0.99 seconds are 59.
    static void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * kFramesPerSecond)); }

    // The game scene running now, or null.
    static GameScene* RunningGame() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        // The game is recognised by the first child of the running scene, not by the scene itself.
        // The empty check comes first because front() needs at least one child.
        return scene->getChildren().empty() ? nullptr : dynamic_cast<GameScene*>(scene->getChildren().front().get());
    }
    bool SceneInputPaused() const { return sceneListener_->isPaused(); }

    // Only the test's own asset folder: the game's maps are not there.
    void LeaveOnlyTheTestsAssets() { engine::FileUtils::getInstance()->setSearchPaths({AssetDir()}); }

private:
    // Held here so that SceneInputPaused() can still read the listener after the popup has closed.
    engine::RefPtr<engine::EventListenerTouchOneByOne> sceneListener_;
};

TEST_F(MultiMatchPopupTest, TheReadyCallOpensTheWaitingPopupOverTheRunningScene) {
    MultiMatchPopup* popup = OpenByHost("kr|Minji");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(SceneInputPaused());
    EXPECT_FALSE(popup->IsMatched());
    EXPECT_TRUE(ShowsFrame(popup, "kr.webp"));
    EXPECT_TRUE(ShowsFrame(popup, "common_cancel_bt.webp"));
    const std::vector<std::string> texts = VisibleTexts(popup);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Minji"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "Name2"), texts.end()) << "no opponent shown while waiting";
    EXPECT_NE(popup->getActionByTag(MultiMatchPopup::kWaitActionTag), nullptr);

    EXPECT_EQ(OpenByHost("us|Again"), popup) << "a second ready call opens no second popup";
    // Popup() stops at the first match and would miss a second popup behind it, so the children
    // are counted as well.
    EXPECT_EQ(std::count_if(RunningScene()->getChildren().begin(), RunningScene()->getChildren().end(),
                            [](const auto& child) { return dynamic_cast<MultiMatchPopup*>(child.get()); }),
              1);
    // Field 1 is the player's name. It is still the one from the first call, so the text of the
    // second call was dropped and not shown in the open popup.
    EXPECT_EQ(popup->GetMatchFields()[1], "Minji");
}

TEST_F(MultiMatchPopupTest, WithNoAnswerARecordedOpponentMatchStartsAfterTheWait) {
    OpenByHost("kr|Minji");
    // Stops half a second before the limit. Clearing the host afterwards means that the requests
    // checked below were sent in the one second that crosses it.
    RunSeconds(MetaInfo::GetInstance()->matchWaitTime - 0.5f);
    EXPECT_EQ(Host().Count(kRequestGameExit), 0);
    Host().Clear();
    RunSeconds(1.f);
    ASSERT_FALSE(Host().SentIds().empty());
    EXPECT_EQ(Host().SentIds().front(), kRequestGameExit) << "the room is left first";
    // No live opponent is behind a recorded match, so the versus state counts as disconnected from
    // here on.
    EXPECT_TRUE(NetworkManager::GetInstance()->Versus().IsDisconnected());
    ASSERT_NE(Popup(), nullptr);
    const std::vector<std::string> fields = Popup()->GetMatchFields();
    // The four fields are the player's nation and name, then the opponent's nation and name.
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields[0], "kr");
    EXPECT_EQ(fields[1], "Minji");
    const std::vector<std::string>& nations = MetaInfo::GetInstance()->fakeNations;
    // The opponent's nation may be any entry of the list, so the test asks for membership and not
    // for a value.
    EXPECT_NE(std::find(nations.begin(), nations.end(), fields[2]), nations.end());

    RunSeconds(MetaInfo::GetInstance()->matchStartDelay + 0.5f);
    GameScene* game = RunningGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->GetStageState().Mode(), GameMode::Multi);
    EXPECT_GE(game->GetStageState().StageNumber(), versus::kFirstMap);
    EXPECT_LE(game->GetStageState().StageNumber(), versus::kLastMap);
}

TEST_F(MultiMatchPopupTest, AHostMatchDuringTheWaitShowsTheOpponentAndStartsOnItsMap) {
    MultiMatchPopup* popup = OpenByHost("kr|Minji");
    // The text names the player and then the opponent; 77 becomes the stage number of the game
    // that starts.
    Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlayGameStart(nullptr, nullptr, "kr|Minji|jp|Haru", 77, 0);
    RunFrames(1);
    EXPECT_TRUE(popup->IsMatched());
    EXPECT_TRUE(ShowsFrame(popup, "jp.webp"));
    EXPECT_FALSE(ShowsFrame(popup, "common_cancel_bt.webp"));
    const std::vector<std::string> texts = VisibleTexts(popup);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Haru"), texts.end());

    // A second start is late: it changes neither the opponent nor the map.
    Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlayGameStart(nullptr, nullptr, "kr|Minji|us|Late", 80, 0);
    // Half a second more than the start delay, so the change to the game scene has happened when
    // it is looked at.
    RunSeconds(MetaInfo::GetInstance()->matchStartDelay + 0.5f);
    GameScene* game = RunningGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->GetStageState().StageNumber(), 77);
    EXPECT_EQ(game->GetVersusState().MatchText(), "kr|Minji|jp|Haru");
    // A match from the host keeps the room: no disconnected state and no exit request, in contrast
    // to the recorded opponent.
    EXPECT_FALSE(NetworkManager::GetInstance()->Versus().IsDisconnected());
    EXPECT_EQ(Host().Count(kRequestGameExit), 0);
}

TEST_F(MultiMatchPopupTest, AfterTheTimeLimitIsLiftedThePopupWaitsUntilCancelled) {
    MultiMatchPopup* popup = OpenByHost("kr|Minji");
    // Message 'a' takes the wait action off the popup. The fallback to a recorded opponent hangs
    // on that action, so without it the limit can no longer strike.
    game_testing::Deliver(HostMessage::Make('a'));
    EXPECT_EQ(popup->getActionByTag(MultiMatchPopup::kWaitActionTag), nullptr) << "stopped at once";
    // Twice the wait time would have brought the fallback, its exit request and perhaps a game;
    // the three checks below look for each of them.
    RunSeconds(MetaInfo::GetInstance()->matchWaitTime * 2);
    EXPECT_EQ(Popup(), popup);
    EXPECT_EQ(Host().Count(kRequestGameExit), 0);
    EXPECT_EQ(RunningGame(), nullptr);
}

TEST_F(MultiMatchPopupTest, CancelLeavesTheRoomBeforeTheClickAndAlwaysClosesThroughTheCallback) {
    // While this host is installed, the fixture's Host() is not the one that receives requests, so
    // the checks read host instead.
    ExitWatchingHost host([this] { return ClickCount(); });
    HostConnection::Install(&host);
    int closed = 0;
    // Created directly and not by the ready call, so that the closing callback is the test's own
    // and can be counted.
    auto popup = MultiMatchPopup::CreateLayer("kr|Minji", [&closed] { ++closed; });
    Open(popup.get());
    const int clicksBefore = ClickCount();
    popup->OnClick_Cancel();
    // One exit, made at the old click count. Had the click come first, the entry would be
    // clicksBefore + 1.
    EXPECT_EQ(host.clicksAtExit, std::vector<int>{clicksBefore}) << "the room is left before the click";
    EXPECT_EQ(ClickCount(), clicksBefore + 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(popup->getParent(), nullptr);
    // The popup has left its parent but the test still holds it, so a late second click can be
    // tried on it.
    popup->OnClick_Cancel();
    EXPECT_EQ(closed, 1) << "a second cancel does nothing";
    EXPECT_EQ(host.clicksAtExit.size(), 1u);
    // The watching host is a local of this test, so the fixture's host must be back in place
    // before it goes out of scope.
    HostConnection::Install(&Host());
}

TEST_F(MultiMatchPopupTest, TheBackKeyCancelsAndGivesTheSceneItsInputBack) {
    OpenByHost("kr|Minji");
    PressBackKey();
    RunFrames(1);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(Host().Count(kRequestGameExit), 1);
    EXPECT_FALSE(SceneInputPaused());
}

TEST_F(MultiMatchPopupTest, TheOpponentLeavingClosesThePopup) {
    const struct {
        char kind;
        int toasts;
    } cases[] = {{'j', 1}, {'u', 1}, {'t', 0}};
    // Each round needs the popup of the round before to be gone, since a ready call opens no
    // second one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Host().Clear();
        OpenByHost("kr|Minji");
        game_testing::Deliver(HostMessage::Make(c.kind));
        RunFrames(1);
        EXPECT_EQ(Popup(), nullptr);
        EXPECT_EQ(Host().Count(kRequestGameExit), 1);
        // The popup tells the player about 'j' and 'u' with one toast and closes without a word on
        // 't'. The exit request is sent in all three cases.
        EXPECT_EQ(Host().Count(kRequestToastMessage), c.toasts);
        EXPECT_FALSE(SceneInputPaused());
    }
}

TEST_F(MultiMatchPopupTest, AMatchOnAMapTheGameCannotPlayIsRefused) {
    // Must come before the start call: 77 is a proper versus map and is refused here only because
    // its file cannot be found.
    LeaveOnlyTheTestsAssets();
    for (int map : {77, 20, 255}) {  // 77 has no file here; 20 and 255 are no versus maps
        SCOPED_TRACE(map);
        Host().Clear();
        OpenByHost("kr|Minji");
        Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlayGameStart(nullptr, nullptr, "kr|Minji|jp|Haru", map, 0);
        RunFrames(2);
        EXPECT_EQ(Popup(), nullptr);
        EXPECT_EQ(Host().Count(kRequestGameExit), 1);
        EXPECT_EQ(Host().Last(kRequestToastMessage).text, TextManager::GetInstance()->GetText(TEXT_NETWORK_CHECK));
        EXPECT_FALSE(SceneInputPaused());
        // Runs past the start delay, so that a start still pending after the popup closed would
        // show up as a running game.
        RunSeconds(MetaInfo::GetInstance()->matchStartDelay + 0.5f);
        EXPECT_EQ(RunningGame(), nullptr);
    }
}

}  // namespace
