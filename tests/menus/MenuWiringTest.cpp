// The main menu's wiring, driven as a player drives it: real touches on the screen, the back key
// and host messages through the bridge. Each test guards one connection a handler-level test
// cannot see: the stage list's touch band, the winding of a row, the title's language, which
// request a slide-menu button sends and whether it closes the menu, a grant of one ruby, the
// pause freezing scheduled callbacks, and the scroll to progress when the entry fade ends.

#include <gtest/gtest.h>

#include <algorithm>

#include "MainMenuTestSupport.h"
#include "bridge/HostMessage.h"
#include "bridge/HostRequestId.h"
#include "core/SceneRouter.h"
#include "engine/events/TouchInjector.h"
#include "menus/GameCenterPopup.h"
#include "menus/GameOptionPopup.h"
#include "menus/ListItemDelegate.h"
#include "menus/ScrollMenu.h"
#include "menus/MessagePopup.h"
#include "menus/RewardPopup.h"
#include "menus/StageListRules.h"

namespace {

using engine::Vec2;

class MenuWiringTest : public game_testing::MainMenuFixture {
protected:
    static void ClearStages(int count) {
        for (int stage = 1; stage <= count; ++stage) MainManager::GetInstance()->SetStar(stage - 1, 1);
    }
    // The button of a stage in the list's rows.
    engine::MenuItem* StageItem(int stage) const {
        const int row = (stage - 1) / stage_list::kStagesPerRow;
        const int slotTag = stage_list::kStagesPerRow * (row + 1) - stage;
        engine::Node* slot = Menu()->GetStageTable()->cellAtIndex(row)->getChildByTag(slotTag);
        engine::Node* menu = slot->getChildByTag(ListItemDelegate::kStageMenuTag);
        return dynamic_cast<engine::MenuItem*>(menu->getChildren().front().get());
    }
    Vec2 StagePoint(int stage) const {
        engine::MenuItem* item = StageItem(stage);
        return item->convertToWorldSpace(item->getAnchorPointInPoints());
    }
    // The stages whose button a finger put down at `point` holds (selects), the finger then lifted
    // away by a drag so that no stage starts.
    std::vector<int> StagesHeldBy(const Vec2& point, int lastStage) {
        engine::TouchInjector finger;
        finger.press(point);
        RunFrames(1);
        std::vector<int> held;
        for (int stage = 1; stage <= lastStage; ++stage)
            if (StageItem(stage)->isSelected()) held.push_back(stage);
        finger.cancel();
        RunFrames(1);
        return held;
    }
    // The screen point of a point in the stage list's row `row`.
    Vec2 InRow(int row, const Vec2& local) const {
        return Menu()->GetStageTable()->cellAtIndex(row)->convertToWorldSpace(local);
    }
    // The screen point of a point of the main menu layer.
    Vec2 OnMenu(const Vec2& local) const { return Menu()->convertToWorldSpace(local); }
    void Receive(const std::vector<signed char>& message) {
        NetworkManager::GetInstance()->ReceiveInterMsg(message.data(), message.size());
    }
};

TEST_F(MenuWiringTest, StageButtonsAnswerOnlyTouchesThatStartInsideTheListsBand) {
    ClearStages(31);
    OpenMenu();
    // Stage 32 (next, so at the bottom of the list; the second column, clear of the ruby counter
    // and of the treasure box over the list's top)
    // scrolled so that its button's centre stands just above what the player can touch (the band,
    // and within it the list's visible part): a finger there holds nothing, a finger on the
    // button's lower part inside both does.
    engine::TableView* table = Menu()->GetStageTable();
    const float visibleTop = table->convertToWorldSpace(Vec2(0.f, table->getViewSize().height)).y;
    const float above = std::min(ScrollMenu::kBandTop, visibleTop) + 10.f;
    table->setContentOffset(table->getContentOffset() + Vec2(0.f, above - StagePoint(32).y));
    RunFrames(1);
    ASSERT_FLOAT_EQ(StagePoint(32).y, above);
    EXPECT_EQ(StagesHeldBy(StagePoint(32), 32), std::vector<int>{});
    EXPECT_EQ(StagesHeldBy(StagePoint(32) - Vec2(0.f, 30.f), 32), std::vector<int>{32});
}

TEST_F(MenuWiringTest, EachRowWindsRightAlongItsLowerLineAndBackAlongItsUpperLine) {
    ClearStages(9);
    OpenMenu();
    Menu()->GetStageTable()->setContentOffset(Vec2::ZERO);  // row 0 at the bottom of the view
    RunFrames(1);
    // Columns 130 apart from x 106; the lower line at y 72.5, the upper at 221.5.
    for (int stage = 1; stage <= 10; ++stage) {
        const bool lower = stage <= stage_list::kStagesPerLine;
        const int column = lower ? stage - 1 : stage_list::kStagesPerRow - stage;
        const Vec2 point = InRow(0, {106.f + 130.f * column, lower ? 72.5f : 221.5f});
        EXPECT_EQ(StagesHeldBy(point, 10), std::vector<int>{stage}) << stage;
    }
}

TEST_F(MenuWiringTest, TheTitleIsDrawnInTheLanguageOfItsIndex) {
    const struct {
        int languageIndex;
        const char* title;
    } cases[] = {{0, "title_kr.webp"}, {1, "title_en.webp"}, {2, "title_jp.webp"}, {3, "title_en.webp"}};
    for (const auto& c : cases) {
        MainManager::GetInstance()->languageIndex = c.languageIndex;
        OpenMenu();
        EXPECT_TRUE(ShowsFrame(Menu(), c.title)) << c.languageIndex;
    }
}

TEST_F(MenuWiringTest, SlideMenuButtonsSendTheirRequestAndCloseTheMenuOrStay) {
    MainManager::GetInstance()->languageIndex = 1;
    // The top bar's buttons, in the bar's picture centred on (360, 1071).
    const engine::Size bar = FrameSize("menu_common.webp");
    const Vec2 barOrigin(360.f - bar.width / 2.f, 1071.f - bar.height / 2.f);
    const Vec2 servicesButton = barOrigin + Vec2(40.f, 54.f);
    const Vec2 optionsButton = barOrigin + Vec2(673.f, 54.f);
    const struct {
        const char* name;
        bool options;
        Vec2 onPanel;  // the button in the panel's own coordinates
        int request;
        bool closes;
    } cases[] = {
        {"review", true, {247.f, 534.f}, kRequestReview, true},
        {"help", true, {247.f, 402.f}, kRequestHelp, true},
        {"share", true, {247.f, 270.f}, kRequestShare, true},
        {"reward", true, {247.f, 666.f}, kRequestReward, false},
        {"multiplayer", false, {247.f, 900.f}, kRequestMultiplay, true},
        {"achievements", false, {247.f, 770.f}, kRequestAchievements, true},
        {"leaderboards", false, {247.f, 640.f}, kRequestLeaderboards, true},
        {"sign in", false, {247.f, 120.f}, kRequestSignIn, false},
    };
    for (const auto& c : cases) {
        OpenMenu();
        Tap(OnMenu(c.options ? optionsButton : servicesButton));
        SlideMenuPopup* menu = c.options ? static_cast<SlideMenuPopup*>(FrontPopup<GameOptionPopup>())
                                         : static_cast<SlideMenuPopup*>(FrontPopup<GameCenterPopup>());
        ASSERT_NE(menu, nullptr) << c.name;
        AdvanceSeconds(0.5f);  // slid in
        const size_t first = Host().Sent().size();
        Tap(menu->GetPanel()->convertToWorldSpace(c.onPanel));
        EXPECT_EQ(SentIdsSince(first), std::vector<int>{c.request}) << c.name;
        AdvanceSeconds(0.6f);
        EXPECT_EQ(PopupCount(), c.closes ? 0u : 1u) << c.name;
    }
}

TEST_F(MenuWiringTest, AGrantOfOneRubyOrMoreShowsTheRewardAndNoneTheMessage) {
    OpenMenu();
    const struct {
        int amount;
        bool reward;
    } cases[] = {{1, true}, {2, true}, {0, false}, {-1, false}};
    for (const auto& c : cases) {
        Receive(HostMessage::MakeInt32('w', c.amount));
        RunFrames(1);
        if (c.reward) {
            ASSERT_NE(FrontPopup<RewardPopup>(), nullptr) << c.amount;
            EXPECT_EQ(VisibleTexts(FrontPopup<RewardPopup>()).back(), "x " + std::to_string(c.amount));
            FrontPopup<RewardPopup>()->OnClick_Ok();
        } else {
            ASSERT_NE(FrontPopup<MessagePopup>(), nullptr) << c.amount;
            FrontPopup<MessagePopup>()->OnClick_Yes();
        }
        RunFrames(1);
    }
}

TEST_F(MenuWiringTest, TheVersusButtonsPauseFreezesScheduledCallbacksUntilItEnds) {
    OpenMenu();
    int ticks = 0;
    Menu()->schedule([&ticks](float) { ++ticks; }, 0.f, "probe");
    RunFrames(2);
    ASSERT_GT(ticks, 0);
    Tap(OnMenu({360.f + 138.f, 65.f}));  // the versus button of the bottom bar
    ASSERT_TRUE(Menu()->IsPaused());
    const int before = ticks;
    AdvanceSeconds(1.f);
    EXPECT_EQ(ticks, before);
    AdvanceSeconds(2.2f);
    EXPECT_FALSE(Menu()->IsPaused());
    EXPECT_GT(ticks, before);
}

TEST_F(MenuWiringTest, TheListStandsAtTheProgressWhenTheEntryFadeEnds) {
    engine::Director::getInstance()->replaceScene(SceneRouter::CreateMainMenuScene().get(),
                                                  SceneRouter::kSceneFadeSeconds);
    AdvanceSeconds(SceneRouter::kSceneFadeSeconds / 2.f + 0.05f);  // the menu has entered, the fade goes on
    ClearStages(10);  // a record restored while the screen still fades in
    AdvanceSeconds(SceneRouter::kSceneFadeSeconds);
    ASSERT_FALSE(engine::Director::getInstance()->isInTransition());
    auto* menu = dynamic_cast<MainScene*>(engine::Director::getInstance()->getRunningScene()->getChildren().front().get());
    ASSERT_NE(menu, nullptr);
    EXPECT_FLOAT_EQ(menu->GetStageTable()->getContentOffset().y, -298.f);
}

}  // namespace
