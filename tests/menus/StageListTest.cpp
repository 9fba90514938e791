// The winding stage list: its rules (slots, unlocking, the "new" marker, the pictures, the scroll
// to progress), the short-tap menu under the buttons, and the table's lazy, reused row views.

#include <gtest/gtest.h>

#include <set>

#include "MainMenuTestSupport.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "menus/ListItemDelegate.h"
#include "menus/ScrollMenu.h"
#include "menus/StageListRules.h"

namespace {

using engine::Vec2;

TEST(StageListRulesTest, ProgressOffsetBringsTheLineOfTheNextStageToTheBottom) {
    const struct {
        int clearIndex;
        float minY, maxY;
        float expected;
    } cases[] = {
        {-1, -118358.f, 0.f, 0.f},      // nothing cleared
        {3, -118358.f, 0.f, 0.f},       // four cleared: still the first line
        {6, -118358.f, 0.f, -149.f},    // seven cleared: one line of five up
        {9, -118358.f, 0.f, -298.f},    // ten cleared
        {3999, -118358.f, 0.f, -118358.f},  // everything cleared: clamped to the top
        {6, -100.f, 0.f, -100.f},        // a short list clamps at its top
        {-1, -500.f, -200.f, -200.f},   // and at its bottom
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(stage_list::ProgressOffsetY(c.clearIndex, c.minY, c.maxY), c.expected) << c.clearIndex;
}

TEST(StageListRulesTest, RowsHoldTenStagesWindingFromTheLowerLeft) {
    EXPECT_EQ(stage_list::RowCount(4000), 400);
    EXPECT_EQ(stage_list::RowCount(4001), 401);
    EXPECT_EQ(stage_list::RowCount(0), 0);
    const struct {
        int row, slot, stage;
    } cases[] = {{0, 0, 10}, {0, 4, 6}, {0, 5, 5}, {0, 9, 1}, {24, 9, 241}, {399, 0, 4000}};
    for (const auto& c : cases) EXPECT_EQ(stage_list::StageInSlot(c.row, c.slot), c.stage) << c.row << ":" << c.slot;
}

TEST(StageListRulesTest, PicturesFollowTheStars) {
    EXPECT_EQ(stage_list::StageFrameName(0), "stage_unlock.webp");
    EXPECT_EQ(stage_list::StageFrameName(1), "stage_clear0.webp");
    EXPECT_EQ(stage_list::StageFrameName(3), "stage_clear2.webp");
    EXPECT_STREQ(stage_list::StageNumberFont(true), "fonts/num_stageon.fnt");
    EXPECT_STREQ(stage_list::StageNumberFont(false), "fonts/num_stageoff.fnt");
}

TEST(ScrollMenuTest, OnlyShortTapsInsideTheBandReachTheButtons) {
    const struct {
        Vec2 moved;
        bool tap;
    } taps[] = {{{0.f, 30.f}, true},   {{0.f, 31.f}, false}, {{0.f, -30.f}, true}, {{0.f, -31.f}, false},
                {{30.f, 0.f}, true},   {{31.f, 0.f}, false}, {{-31.f, 0.f}, false}, {{30.f, -30.f}, true}};
    for (const auto& c : taps) EXPECT_EQ(ScrollMenu::IsTap(c.moved), c.tap) << c.moved.x << "," << c.moved.y;
    const struct {
        float y;
        bool inside;
    } band[] = {{149.f, false}, {150.f, true}, {1020.f, true}, {1021.f, false}};
    for (const auto& c : band) EXPECT_EQ(ScrollMenu::IsInsideBand(c.y), c.inside) << c.y;
}

class StageListTest : public game_testing::MainMenuFixture {
protected:
    // The slot node showing `stage` in the visible rows, or null.
    engine::Node* SlotOf(int stage) const {
        const int row = (stage - 1) / stage_list::kStagesPerRow;
        engine::TableViewCell* cell = Menu()->GetStageTable()->cellAtIndex(row);
        if (!cell) return nullptr;
        return cell->getChildByTag(stage_list::kStagesPerRow * row + stage_list::kStagesPerRow - stage);
    }
    engine::MenuItem* ItemOf(int stage) const {
        engine::Node* menu = SlotOf(stage)->getChildByTag(ListItemDelegate::kStageMenuTag);
        return dynamic_cast<engine::MenuItem*>(menu->getChildren().front().get());
    }
    bool HasMarker(int stage) const {
        return ItemOf(stage)->getChildByTag<engine::SkeletonAnimation>(ListItemDelegate::kNewMarkerTag) != nullptr;
    }
    // The centre of a stage button on the screen.
    Vec2 ScreenPointOf(int stage) const {
        engine::MenuItem* item = ItemOf(stage);
        return item->convertToWorldSpace(item->getAnchorPointInPoints());
    }
    static void Drag(const Vec2& from, const Vec2& to) {
        engine::TouchInjector finger;
        finger.press(from);
        RunFrames(1);
        finger.drag(to, 4);
        RunFrames(1);
        finger.release();
        RunFrames(1);
    }
};

TEST_F(StageListTest, UnlockingAndTheNewMarkerFollowTheUnbrokenRunOfClearedStages) {
    for (int stage = 1; stage <= 7; ++stage) MainManager::GetInstance()->SetStar(stage - 1, 2);
    MainManager::GetInstance()->SetStar(8, 1);  // stage 9, with stage 8 not cleared
    OpenMenu();
    for (int stage = 1; stage <= 10; ++stage) {
        const bool unlocked = stage <= 8;
        EXPECT_EQ(ItemOf(stage)->isEnabled(), unlocked) << stage;
        EXPECT_EQ(HasMarker(stage), stage == 8) << stage;
        auto* number = SlotOf(stage)->getChildByTag<engine::Label>(ListItemDelegate::kStageNumberTag);
        EXPECT_EQ(number->getString(), std::to_string(stage));
    }
    EXPECT_TRUE(ShowsFrame(ItemOf(1), "stage_clear1.webp"));
    EXPECT_TRUE(ShowsFrame(ItemOf(8), "stage_unlock.webp"));
    EXPECT_TRUE(ShowsFrame(ItemOf(10), "stage_lock.webp"));
}

// The list opens on the player's progress; numbers of every length sit inside their buttons.
TEST_F(StageListTest, StageNumbersOfFourDigitsFitTheirButtons) {
    for (int stage = 1; stage <= 999; ++stage) MainManager::GetInstance()->SetStar(stage - 1, 3);
    OpenMenu();
    for (int stage : {996, 1000, 1003}) {
        ASSERT_NE(SlotOf(stage), nullptr) << stage << " is in view";
        auto* number = SlotOf(stage)->getChildByTag<engine::Label>(ListItemDelegate::kStageNumberTag);
        const float numberWidth = number->getContentSize().width * number->getScaleX();
        EXPECT_LE(numberWidth, ItemOf(stage)->getContentSize().width * 0.75f) << stage;
    }
}

TEST_F(StageListTest, AFreshPlayerSeesOnlyStageOneOpenAtTheBottom) {
    OpenMenu();
    EXPECT_FLOAT_EQ(Menu()->GetStageTable()->getContentOffset().y, 0.f);
    EXPECT_TRUE(ItemOf(1)->isEnabled());
    EXPECT_TRUE(HasMarker(1));
    EXPECT_FALSE(ItemOf(2)->isEnabled());
    EXPECT_FALSE(HasMarker(2));
}

TEST_F(StageListTest, AShortTapStartsTheStageAndADragOnlyScrolls) {
    OpenMenu();
    const Vec2 stage1 = ScreenPointOf(1);
    // Pulling the list down reveals the rows above.
    Drag(stage1, stage1 + Vec2(0.f, -31.f));
    EXPECT_FALSE(Menu()->IsPaused());
    EXPECT_LT(Menu()->GetStageTable()->getContentOffset().y, 0.f);

    Menu()->Refresh(true);
    Drag(stage1, stage1 + Vec2(0.f, -30.f));
    EXPECT_TRUE(Menu()->IsPaused());  // stage 1 is starting
    EXPECT_TRUE(engine::Log::contains("starting mode 0, number 1"));
}

// The list is clipped at y 178. Scrolled so that stage 8's button reaches from y 148.5 to 252.5,
// the part of it under the list's edge is hidden and must not start the stage.
TEST_F(StageListTest, OnlyTheVisiblePartOfAButtonStartsItsStage) {
    for (int stage = 1; stage <= 7; ++stage) MainManager::GetInstance()->SetStar(stage - 1, 2);
    const struct {
        float y;
        bool starts;
    } taps[] = {{152.f, false}, {165.f, false}, {180.f, true}};
    for (const auto& c : taps) {
        OpenMenu();
        Menu()->GetStageTable()->setContentOffset({0.f, -199.f});
        RunFrames(1);
        engine::MenuItem* item = ItemOf(8);
        const Vec2 point(ScreenPointOf(8).x, c.y);
        ASSERT_TRUE(item->getBoundingBox().containsPoint(item->getParent()->convertToNodeSpace(point))) << c.y;
        Drag(point, point);
        EXPECT_EQ(Menu()->IsPaused(), c.starts) << c.y;
        EXPECT_EQ(engine::Log::contains("starting mode 0, number 8"), c.starts) << c.y;
        engine::Log::clearRecent();
        AdvanceSeconds(1.f);  // a started stage's scene change is over before the next menu opens
    }
}

TEST_F(StageListTest, ScrollingThroughAllRowsReusesAHandfulOfRowViews) {
    OpenMenu();
    engine::TableView* table = Menu()->GetStageTable();
    const size_t onScreen = table->getVisibleCellCount();
    const float top = table->getMinContainerOffset().y;
    for (int step = 0; step <= 400; ++step) {
        table->setContentOffset({0.f, top * step / 400.f});
        RunFrames(1);
    }
    EXPECT_FLOAT_EQ(table->getContentOffset().y, top);
    // The top row of 4000 stages leads nowhere: its upward arrow is hidden.
    EXPECT_FALSE(table->cellAtIndex(399)->getChildByTag(ListItemDelegate::kNextRowArrowTag)->isVisible());
    EXPECT_TRUE(table->cellAtIndex(398)->getChildByTag(ListItemDelegate::kNextRowArrowTag)->isVisible());
    EXPECT_LE(Menu()->GetListItemDelegate()->GetBuiltRowViewCount(), static_cast<int>(onScreen) + 2);
}

}  // namespace
