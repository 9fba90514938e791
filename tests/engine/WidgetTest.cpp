/*
 * Drives menus, buttons, tables and lists with an injected finger in a running scene, and checks
 * clicks, visible states and scroll positions. Each test gets a new Director and an empty scene;
 * widgets that are to receive touches must be added to that scene, while pure layout tests leave
 * them out. Coordinates have y growing upwards, so a scrolling widget shows higher content through
 * a negative offset. Callbacks count into local variables, which lets a test tell a click from a
 * press that was dragged away.
 */
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/events/TouchInjector.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/TableView.h"

using namespace engine;

namespace {

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::reset();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override {
        // The test's own reference is released before the Director that runs the scene is reset.
        scene.reset();
        Director::reset();
    }
    void frame() { Director::getInstance()->mainLoop(1.f / 60.f); }

    // An item of a given size with no pictures.
    static RefPtr<MenuItem> boxItem(float w, float h, MenuItem::Callback callback) {
        auto item = MenuItem::create(std::move(callback));
        item->setContentSize(Size(w, h));
        return item;
    }

    RefPtr<Scene> scene;
    TouchInjector finger;
};

TEST_F(WidgetTest, MenuActivatesTheItemUnderTheLiftedFinger) {
    int clicks = 0;
    auto item = boxItem(100, 50, [&](Ref*) { ++clicks; });
    auto menu = Menu::create({item.get()});
    scene->addChild(menu);
    // Items at (0, 0) sit at the centre of the screen.
    finger.tap(360, 640);
    // The item is 100 x 50 around (360, 640), so it reaches up to y = 665 and the next tap at 700
    // misses it.
    EXPECT_EQ(clicks, 1);
    finger.tap(360, 700);  // outside the 100 x 50 item
    EXPECT_EQ(clicks, 1);
    finger.press(360, 640);
    EXPECT_TRUE(item->isSelected());
    finger.moveTo(600, 640);  // sliding off the item deselects it
    EXPECT_FALSE(item->isSelected());
    // The finger lifts outside the item, so the press ends without a click.
    finger.release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, DisabledMenuItemsAndHiddenMenusIgnoreTouches) {
    int clicks = 0;
    auto item = boxItem(100, 50, [&](Ref*) { ++clicks; });
    auto menu = Menu::create({item.get()});
    scene->addChild(menu);
    item->setEnabled(false);
    finger.tap(360, 640);
    // Each tap is blocked by one cause alone: the earlier obstacle is lifted before the next is
    // set. The single check at the end covers all three.
    item->setEnabled(true);
    menu->setVisible(false);
    finger.tap(360, 640);
    menu->setVisible(true);
    menu->setEnabled(false);
    finger.tap(360, 640);
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetTest, ItemCallbackMayRemoveItsMenu) {
    RefPtr<Menu> menu;
    // The menu is removed while it is still handling the touch. The lambda captures the variable
    // by reference because the menu is only created afterwards, and that reference also keeps the
    // menu alive for the check below.
    auto item = boxItem(100, 50, [&](Ref*) { menu->removeFromParent(); });
    menu = Menu::create({item.get()});
    scene->addChild(menu);
    finger.tap(360, 640);
    EXPECT_EQ(menu->getParent(), nullptr);
}

TEST_F(WidgetTest, MenuItemSpriteShowsThePictureOfItsState) {
    auto normal = Sprite::create(), selected = Sprite::create(), disabled = Sprite::create();
    auto item = MenuItemSprite::create(normal, selected, disabled);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(selected->isVisible());
    item->selected();
    EXPECT_TRUE(selected->isVisible());
    EXPECT_FALSE(normal->isVisible());
    // Back to the normal state first, so the disabled picture is tested on its own and not as a
    // change from the selected one.
    item->unselected();
    item->setEnabled(false);
    EXPECT_TRUE(disabled->isVisible());
    EXPECT_FALSE(normal->isVisible());
}

// Serves as both data source and delegate for the table tests. It counts how often a cell was made
// and how often an old one came back, and remembers the last row touched.
class RowSource : public TableViewDataSource, public TableViewDelegate {
public:
    explicit RowSource(long count) : count(count) {}
    long numberOfCellsInTableView(TableView*) override { return count; }
    Size cellSizeForTable(TableView*) override { return Size(140, 298); }
    RefPtr<TableViewCell> tableCellAtIndex(TableView* table, long idx) override {
        // A null result means that no spare cell is waiting, so a new one is made. The source does
        // not set an index on either kind.
        RefPtr<TableViewCell> cell = table->dequeueCell();
        if (cell) ++reused;
        else {
            cell = TableViewCell::create();
            ++created;
        }
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched = cell->getIdx(); }

    long count;
    int created = 0, reused = 0;
    // Rows start at 0, so -1 stands for no touch.
    long touched = -1;
};

TEST_F(WidgetTest, TableViewKeepsOnlyVisibleCellsAndReusesThem) {
    RowSource source(400);
    auto table = TableView::create(&source, Size(720, 842));
    table->setTableDelegate(&source);
    table->setVerticalFillOrder(TableView::VerticalFillOrder::BOTTOM_UP);
    table->setBounceable(false);
    table->setPosition(0, 178);
    scene->addChild(table);
    // 842 / 298: three or four rows are visible at a time, starting at row 0 at the bottom.
    EXPECT_LE(table->getVisibleCellCount(), 4u);
    ASSERT_NE(table->cellAtIndex(0), nullptr);
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Vec2(0, 0));
    EXPECT_EQ(table->cellAtIndex(1)->getPosition(), Vec2(0, 298));
    int createdAtStart = source.created;
    // Moves the content down by 100 rows of 298, which puts row 100 at the bottom edge of the
    // view.
    table->setContentOffset(Vec2(0, -298 * 100));
    // Row 0 has left the view, so the table no longer has a cell for it.
    EXPECT_EQ(table->cellAtIndex(0), nullptr);
    ASSERT_NE(table->cellAtIndex(100), nullptr);
    EXPECT_LE(source.created, createdAtStart + 1);  // at most one more cell than fit at once
    EXPECT_GT(source.reused, 0);
}

TEST_F(WidgetTest, TableViewClampsItsOffsetToTheContent) {
    RowSource source(400);
    auto table = TableView::create(&source, Size(720, 842));
    table->setBounceable(false);
    // A positive offset would lift row 0 off the bottom edge; without bouncing it is held at 0.
    table->setContentOffset(Vec2(0, 500));
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 0));
    table->setContentOffset(Vec2(0, -1e7f));
    // The content is 400 * 298 = 119200 high, so the lowest offset is 842 - 119200 = -118358,
    // where the last row touches the top of the view.
    EXPECT_FLOAT_EQ(table->getContentOffset().y, 842.f - 400 * 298.f);
    EXPECT_EQ(table->getMinContainerOffset(), Vec2(0, 842.f - 400 * 298.f));
}

TEST_F(WidgetTest, TableViewFillsTopDownFromTheTop) {
    RowSource source(2);
    auto table = TableView::create(&source, Size(140, 842));
    table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    ASSERT_NE(table->cellAtIndex(0), nullptr);
    // Two rows fill only 596 of 842. Top-down order still hangs them from the upper edge, at y =
    // 544 and y = 246, with the gap left below.
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Vec2(0, 842 - 298));
    EXPECT_EQ(table->cellAtIndex(1)->getPosition(), Vec2(0, 842 - 2 * 298));
}

TEST_F(WidgetTest, DraggingScrollsWhileATapTouchesACell) {
    RowSource source(400);
    auto table = TableView::create(&source, Size(720, 842));
    table->setTableDelegate(&source);
    table->setBounceable(false);
    table->setPosition(0, 178);
    scene->addChild(table);
    // The table starts at y = 178, so this tap lands 22 above its lower edge, within the 298 of
    // row 0.
    finger.tap(100, 200);  // row 0 at the bottom of the view
    EXPECT_EQ(source.touched, 0);
    // Cleared so that the check after the drag cannot pass or fail on the earlier tap.
    source.touched = -1;
    finger.press(100, 300);
    finger.drag(100, 100, 10);  // drag down: pull higher rows into view
    finger.release();
    // The finger went from y = 300 to 100 and the content followed the full 200.
    EXPECT_FLOAT_EQ(table->getContentOffset().y, -200.f);
    // A press that turned into scrolling must not count as touching a cell.
    EXPECT_EQ(source.touched, -1);
}

TEST_F(WidgetTest, ListViewStacksItemsFromTheTopWithMargins) {
    auto list = ListView::create(Size(640, 900));
    list->setItemsMargin(17.5f);
    for (int i = 0; i < 3; ++i) {
        auto item = Node::create();
        item->setContentSize(Size(600, 200));
        list->pushBackCustomItem(item);
    }
    // Centred across, (640 - 600) / 2 = 20, and hung from the top, 900 - 200 = 700. The next item
    // is lower by its height and one margin, 217.5.
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(20, 700));
    EXPECT_EQ(list->getItem(1)->getPosition(), Vec2(20, 700 - 217.5f));
    for (int i = 0; i < 3; ++i) {
        auto item = Node::create();
        item->setContentSize(Size(600, 200));
        list->pushBackCustomItem(item);
    }
    // Six items overflow the view: the list shows its top.
    float height = 6 * 200 + 5 * 17.5f;
    // Margins lie only between items, so six items have five: 1200 + 87.5 = 1287.5.
    EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, height);
    // The top of the content meets the top of the view at 900 - 1287.5 = -387.5; offset 0 is the
    // bottom end.
    EXPECT_FLOAT_EQ(list->getContentOffset().y, 900 - height);
    list->jumpToBottom();
    EXPECT_FLOAT_EQ(list->getContentOffset().y, 0.f);
}

TEST_F(WidgetTest, ButtonClicksOnlyWhenReleasedInside) {
    auto button = Button::create("");
    button->setContentSize(Size(100, 100));
    int clicks = 0;
    button->addClickEventListener([&](Ref*) { ++clicks; });
    button->setPosition(200, 200);
    scene->addChild(button);
    finger.tap(200, 200);
    EXPECT_EQ(clicks, 1);
    finger.press(200, 200);
    EXPECT_TRUE(button->isHighlighted());
    finger.moveTo(400, 400);
    // Leaving the button ends the highlight while the finger is still down, and the release out
    // there adds no click.
    EXPECT_FALSE(button->isHighlighted());
    finger.release();
    EXPECT_EQ(clicks, 1);
    button->setEnabled(false);
    finger.tap(200, 200);
    // The count is unchanged, so the disabled button ignored a tap at the place that clicked
    // before.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
