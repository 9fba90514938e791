// The play scene's popups in use: the continue offer with its price ladder, its shop fallback
// and its countdown, the result popup's three ways on, the review question and the full-screen
// advertisement before leaving, and the pause popup's confirmed ways out; the host interrupting a game.

#include <gtest/gtest.h>

#include "BridgeTestSupport.h"
#include "ItemTestSupport.h"
#include "menus/MainScene.h"
#include "menus/MessagePopup.h"
#include "menus/ShopPopup.h"
#include "popups/ContinuePopup.h"
#include "popups/GamePausePopup.h"
#include "popups/GameResultPopup.h"

namespace {

using game_testing::MapRows;

constexpr int kWon = 1;
constexpr int kLost = 0;

// The tests bring up a popup through a game action or the pause button, call its click handlers
// directly and then look at the purse, the host requests and the running scene.
class GamePopupFlowTest : public game_testing::PlayFlowFixture {
protected:
    void SetUp() override {
        PlayFlowFixture::SetUp();
        // Blocks in board rows 1 to 3 and one in row 6 (map row 5 is board row 1), which no
        // continue clears.
        std::vector<game_testing::MapCell> cells{{5, 0, 10005}, {5, 5, 10005}, {4, 5, 10005}, {3, 12, 10005},
                                                 {0, 3, 10100}};
        WriteStageMap(1, 10, MapRows(6, cells));
        // The same board for stage 2, so that the result popup's way to the next stage finds a
        // playable map.
        WriteStageMap(2, 10, MapRows(6, cells));
    }

    // Null when the scene refuses the offer, which the test of an ended game relies on.
    ContinuePopup* OfferContinue() {
        Scene().RunGameAction(GameAction::GameOver, {});
        return FindPopup<ContinuePopup>();
    }

    GameResultPopup* EndGame(int result) {
        Scene().RunGameAction(GameAction::GameEnd, {result});
        return FindPopup<GameResultPopup>();
    }

    // The play scene that runs once the leave flow's delay and the fade are over.
    GameScene* GameAfterLeaving() {
        // One second covers the 0.4 second delay and the fade. The result is null when the old
        // scene still runs as well as when no play scene does, so a single null check in the tests
        // catches both.
        RunFor(1.f);
        GameScene* game = RunningGame();
        return game == scene_.get() ? nullptr : game;
    }
    // Whether the main menu runs once the leave flow's delay and the fade are over.
    static bool MainMenuAfterLeaving() {
        RunFor(1.f);
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        // The running scene is a plain container whose first child is the menu or the game, hence
        // the cast of that child and not of the scene itself.
        return running && dynamic_cast<MainScene*>(running->getChildren().front().get()) != nullptr;
    }
};

// The price starts at 200 and rises by 100 with each continue until the tenth costs 1100, where it
// stays. The twelve continues cost 8700 rubies together, so the purse of 100000 never runs short
// and the shop stays out of the way.
TEST_F(GamePopupFlowTest, EachContinueCostsMoreUpToTheLastPrice) {
    StartGame(GameMode::Stage, 1);
    SetPurse(100000, {0, 0, 0, 0});
    const std::vector<int> expected{200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1100, 1100};

    int rubies = Main()->GetGold();
    for (size_t i = 0; i < expected.size(); ++i) {
        ContinuePopup* offer = OfferContinue();
        ASSERT_NE(offer, nullptr);
        EXPECT_TRUE(ShowsText(offer, std::to_string(expected[i]))) << "continue " << i + 1;
        offer->OnClick_Yes();
        rubies -= expected[i];
        EXPECT_EQ(Main()->GetGold(), rubies);
        EXPECT_FALSE(IsPaused());
        // Lets the resumed game run a few frames before the next game over is requested.
        RunFor(0.1f);
    }
    EXPECT_FALSE(Scene().GetScoreState().HasEnded());
}

TEST_F(GamePopupFlowTest, APaidContinueClearsTheThreeBottomRowsAndPlayGoesOn) {
    StartGame(GameMode::Stage, 1);
    // Enough for one continue at 200, which leaves the 50 rubies checked below.
    SetPurse(250, {0, 0, 0, 0});
    ContinuePopup* offer = OfferContinue();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(IsPaused());

    // Proves that there is a block to clear; otherwise the zeros below could come from a board
    // that was empty from the start. Map row 4 of 6 is board row 2.
    ASSERT_EQ(CodeAt(5, 2), 10005);
    offer->OnClick_Yes();
    RunFor(1.f);
    for (int c = 0; c < kBoardColumns; ++c)
        for (int r = 0; r <= 2; ++r) EXPECT_EQ(CodeAt(c, r), 0) << "cell " << c << ", " << r;
    // The lowest block that survives is still in row 3: the continue clears rows 0 to 2 but
    // doesn't move the board down.
    EXPECT_EQ(CodeAt(12, 3), 10005);
    EXPECT_EQ(CodeAt(3, 6), 10100);
    EXPECT_EQ(Main()->GetGold(), 50);
    EXPECT_EQ(Scene().GetItemState().ContinuesUsed(), 1);
    EXPECT_FALSE(Scene().GetScoreState().HasEnded());
    EXPECT_TRUE(RunUntil([this] { return Scene().GetPhaseState().Ready(); }, 2.f)) << "the game takes shots again";
}

TEST_F(GamePopupFlowTest, AContinueWithTooFewRubiesOpensTheShopAndThenTheSameOfferAgain) {
    StartGame(GameMode::Stage, 1);
    // Below the first price of 200, so the yes leads to the shop and takes nothing.
    SetPurse(150, {0, 0, 0, 0});
    OfferContinue()->OnClick_Yes();

    EXPECT_EQ(FindPopup<ContinuePopup>(), nullptr);
    ShopPopup* shop = FindPopup<ShopPopup>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(ToastsOf(TEXT_NOT_ENOUGH_RUBY), 1);
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(Main()->GetGold(), 150);

    // Nothing was bought, so the offer comes back at the unchanged first price and the game stays
    // paused throughout.
    shop->OnClick_Close();
    ContinuePopup* again = FindPopup<ContinuePopup>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(ShowsText(again, "200"));
    EXPECT_TRUE(IsPaused());
}

TEST_F(GamePopupFlowTest, TheCountdownRunningOutGivesUpAndTheGameEndsLost) {
    StartGame(GameMode::Stage, 1);
    ASSERT_NE(OfferContinue(), nullptr);
    // Brackets the countdown: the offer still stands after 10.5 seconds and has given up by 11.5.
    RunFor(10.5f);
    EXPECT_FALSE(Scene().GetScoreState().HasEnded());

    RunFor(1.f);
    EXPECT_EQ(FindPopup<ContinuePopup>(), nullptr);
    EXPECT_TRUE(Scene().GetScoreState().HasEnded());
    EXPECT_NE(FindPopup<GameResultPopup>(), nullptr);
    EXPECT_EQ(Main()->GetStar(0), 0);
}

TEST_F(GamePopupFlowTest, TheGameEndClosesAnOpenPopupAndOpensTheResult) {
    StartGame(GameMode::Stage, 1);
    ASSERT_NE(OfferContinue(), nullptr);
    // The offer is still open here, so the result popup has to take its place and not lie on top
    // of it.
    EXPECT_NE(EndGame(kLost), nullptr);
    EXPECT_EQ(FindPopup<ContinuePopup>(), nullptr);
    EXPECT_EQ(OfferContinue(), nullptr) << "no continue once the game has ended";
}

// Each pass starts a fresh game, wins it and takes one way on. The trace shows the enum's number:
// 0 for next, 1 for retry, 2 for home.
TEST_F(GamePopupFlowTest, TheResultPopupLeadsToTheNextStageTheSameStageOrHome) {
    enum Way { kNext, kRetry, kHome };
    struct Case {
        Way way;
        int stageAfter;
    };
    // Stage 1 won; stage 0 stands for the main menu.
    for (const Case& c : {Case{kNext, 2}, Case{kRetry, 1}, Case{kHome, 0}}) {
        SCOPED_TRACE("way " + std::to_string(c.way));
        StartGame(GameMode::Stage, 1);
        GameResultPopup* result = EndGame(kWon);
        ASSERT_NE(result, nullptr);
        if (c.way == kNext) result->OnClick_Next();
        if (c.way == kRetry) result->OnClick_Retry();
        if (c.way == kHome) result->OnClick_Cancel();

        // Stops just short of the 0.4 second delay to show that the old scene is still up; the
        // helpers below then run a further second to get past the delay and the fade.
        RunFor(0.35f);
        EXPECT_EQ(RunningGame(), scene_.get()) << "the scene stays for 0.4 s";
        if (c.way == kHome) {
            EXPECT_TRUE(MainMenuAfterLeaving());
        } else {
            GameScene* next = GameAfterLeaving();
            ASSERT_NE(next, nullptr);
            EXPECT_EQ(next->GetStageState().StageNumber(), c.stageAfter);
        }
        EXPECT_EQ(Host().Count(kRequestFullAd), 0);
    }
}

TEST_F(GamePopupFlowTest, TheReviewQuestionComesFirstOnceAndEitherAnswerLeaves) {
    for (bool accepted : {true, false}) {
        SCOPED_TRACE(accepted ? "yes" : "no");
        // The host's counts add up over the passes; without this the review request of the yes
        // pass would still be counted in the no pass.
        Host().Clear();
        StartGame(GameMode::Stage, 1);
        // No answer so far and ten stage visits make the question due when the player leaves.
        Main()->GetUser()->reviewCount = 0;
        Main()->GetUser()->stageAccessCount = 10;
        EndGame(kWon)->OnClick_Retry();

        MessagePopup* question = FindPopup<MessagePopup>();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(RunningGame(), scene_.get());
        if (accepted)
            question->OnClick_Yes();
        else
            question->OnClick_No();
        EXPECT_EQ(FindPopup<MessagePopup>(), nullptr) << "asked once";
        EXPECT_EQ(Host().Count(kRequestReview), accepted ? 1 : 0);
        // Yes stores 2 and no stores 1. Either way the count has left 0, the state in which the
        // question was asked.
        EXPECT_EQ(Main()->GetUser()->reviewCount, accepted ? 2 : 1);

        GameScene* next = GameAfterLeaving();
        ASSERT_NE(next, nullptr);
        // The retry chosen before the question is carried through it: both answers lead back to
        // stage 1, not to the menu.
        EXPECT_EQ(next->GetStageState().StageNumber(), 1);
        EXPECT_EQ(Host().Count(kRequestFullAd), 0) << "no advertisement after the question";
    }
}

TEST_F(GamePopupFlowTest, AFullScreenAdvertisementPlaysBeforeLeavingWhenOneIsDue) {
    StartGame(GameMode::Stage, 1);
    // The value an accepted review leaves behind, so no question comes before the advertisement.
    Main()->GetUser()->reviewCount = 2;
    Main()->AddAdsCount(1);
    // Checks that the count just added makes an advertisement due, so that a failure further down
    // points at the leave flow and not at this set-up.
    ASSERT_TRUE(Main()->CanAds());
    EndGame(kLost)->OnClick_Cancel();

    EXPECT_EQ(Host().Count(kRequestFullAd), 1);
    EXPECT_TRUE(MainMenuAfterLeaving());
}

TEST_F(GamePopupFlowTest, AStageWhoseMapIsMissingOrDamagedIsNotPlayedAndCountsForNothing) {
    const int kUnshippedStage = 9000;  // no map in the generated assets either
    // Covers each way a map can fail: no file, text that is no JSON, JSON cut off in the middle, a
    // well-formed map without balls, and well-formed JSON with a string and an object where a
    // number and a list belong.
    const struct {
        const char* name;
        int stage;
        const char* map;  // null: no map file
    } cases[] = {
        {"missing", kUnshippedStage, nullptr},
        {"not JSON", 7, "ballCount 10"},
        {"truncated", 7, "{\"ballCount\":10,\"hardBlockIndex\":0,\"blockKindList\":[1,1"},
        {"no balls", 7, "{\"ballCount\":0,\"hardBlockIndex\":0,\"blockKindList\":[1],\"blockHpList\":[5]}"},
        {"wrong types", 7, "{\"ballCount\":\"ten\",\"blockKindList\":{}}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The damaged maps share stage 7, and each pass overwrites the file of the one before. The
        // missing stage gets no file at all.
        if (c.map) WriteAsset("mapData/mapData_N" + std::to_string(c.stage) + ".txt", c.map);
        // Emptied in every pass, so that an entry found at the end can only come from this stage.
        Main()->GetUser()->starList.clear();
        // Only puts the scene up, because this game is expected never to reach its start.
        RunScene(GameMode::Stage, c.stage);
        ASSERT_TRUE(RunUntil([] { return FindPopup<MessagePopup>() != nullptr; }, 3.f)) << "the player is not told";
        MessagePopup* message = FindPopup<MessagePopup>();
        EXPECT_TRUE(ShowsText(message, TextManager::GetInstance()->GetText(TEXT_STAGE_UNPLAYABLE)));
        EXPECT_FALSE(Scene().GetPhaseState().Started()) << "no countdown, no play";
        // Gives a game that had wrongly begun time to end and show a result.
        RunFor(2.f);
        EXPECT_EQ(FindPopup<GameResultPopup>(), nullptr);

        message->OnClick_Yes();
        EXPECT_TRUE(MainMenuAfterLeaving()) << "the player is sent home";
        EXPECT_TRUE(Main()->GetUser()->starList.empty()) << "nothing counts as cleared";
    }
}

TEST_F(GamePopupFlowTest, ThePausePopupsMenuAsksFirstAndNoReturnsToTheGame) {
    StartGame(GameMode::Stage, 1);
    // A real touch on the button, which checks the way from the screen to the popup; the later
    // pause tests call the handler directly.
    engine::TouchInjector().tap(Scene().GetHud().pauseButton->getPosition());
    GamePausePopup* pause = FindPopup<GamePausePopup>();
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(Host().Count(kRequestShowMidAd), 1);

    pause->OnClick_Exit();
    MessagePopup* question = FindPopup<MessagePopup>();
    ASSERT_NE(question, nullptr);
    // The question takes the pause popup's place, so a no goes straight back to play and not to
    // the pause popup.
    EXPECT_EQ(FindPopup<GamePausePopup>(), nullptr);
    question->OnClick_No();
    EXPECT_FALSE(IsPaused());
    RunFor(1.f);
    EXPECT_EQ(RunningGame(), scene_.get());
    EXPECT_FALSE(Scene().GetScoreState().HasEnded());
}

TEST_F(GamePopupFlowTest, ThePausePopupsRetryRestartsAtOnceOnceConfirmed) {
    StartGame(GameMode::Stage, 1);
    Scene().OnClick_Pause(nullptr);
    FindPopup<GamePausePopup>()->OnClick_Retry();
    FindPopup<MessagePopup>()->OnClick_Yes();

    // Shorter than the 0.4 second delay after a result: a confirmed retry from the pause skips
    // that wait.
    RunFor(0.3f);
    GameScene* next = RunningGame();
    ASSERT_NE(next, scene_.get());
    EXPECT_EQ(next->GetStageState().StageNumber(), 1);
}

TEST_F(GamePopupFlowTest, ThePausePopupsCloseResumesPlay) {
    StartGame(GameMode::Stage, 1);
    // Starting the game may already have asked for the bar advertisement, so only the one request
    // added by the resume is counted.
    const int barAdsBefore = Host().Count(kRequestShowBarAd);
    Scene().OnClick_Pause(nullptr);
    FindPopup<GamePausePopup>()->OnClick_Continue();

    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(Host().Count(kRequestHideMidAd), 1);
    EXPECT_EQ(Host().Count(kRequestShowBarAd), barAdsBefore + 1);
}

}  // namespace

namespace {

class GameHostMessageTest : public game_testing::PlayFlowFixture {};

TEST_F(GameHostMessageTest, AnInterruptionPausesTheGameInTheNextFrame) {
    WriteStageMap(1, 10, game_testing::MapRows(6, {{5, 0, 10005}}));
    StartGame(GameMode::Stage, 1);
    // The message is only taken in here; the pause it causes comes with the next frame, so a check
    // right after delivery has to find no popup.
    game_testing::Deliver({'t'});
    EXPECT_EQ(FindPopup<GamePausePopup>(), nullptr) << "host reactions wait for the next frame";
    Frames(1);
    EXPECT_NE(FindPopup<GamePausePopup>(), nullptr);
    EXPECT_TRUE(IsPaused());
}

TEST_F(GameHostMessageTest, OtherMessagesLeaveTheGameAlone) {
    WriteStageMap(1, 10, game_testing::MapRows(6, {{5, 0, 10005}}));
    StartGame(GameMode::Stage, 1);
    game_testing::Deliver({'u'});
    game_testing::Deliver({'w', 0, 0, 0, 5});
    // An interruption shows its popup after one frame, so two frames without one mean that these
    // messages don't pause.
    Frames(2);
    EXPECT_EQ(FindPopup<GamePausePopup>(), nullptr);
    EXPECT_FALSE(IsPaused());
}

}  // namespace
