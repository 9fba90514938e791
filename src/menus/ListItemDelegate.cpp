/*
 * Supplies the stage table with its row count, row size and row views. tableCellAtIndex takes a
 * reusable view or has BuildRowView make one with arrows and placeholder slots; RefreshRowView
 * then fits it to its row, and RefreshSlot swaps in the button and number for a stage. Progress
 * and stars are read from MainManager at each refresh, while numbering, unlocking and picture
 * names come from stage_list.
 */
#include "menus/ListItemDelegate.h"

#include "common/LocalisedFrameName.h"
#include "core/MainManager.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "menus/MainScene.h"
#include "menus/ScrollMenu.h"
#include "menus/StageListRules.h"

namespace {

const engine::Color3B kPressedTint{166, 166, 166};
constexpr float kColumnStep = 130.f;
constexpr float kFirstColumnX = 106.f;
constexpr float kUpperLineY = 221.5f;
constexpr float kLowerLineY = 72.5f;
const engine::Vec2 kNumberPosition(0.f, 10.f);
constexpr float kNumberWidthShare = 0.7f;  // of the button picture (its shadow included): longer numbers shrink

engine::RefPtr<engine::Sprite> FrameSprite(const std::string& frameName, const engine::Vec2& position) {
    auto sprite = engine::Sprite::createWithSpriteFrameName(frameName);
    sprite->setPosition(position);
    return sprite;
}

// The left and right arrows sit midway between neighbouring columns: columns 0 and 1 are at x =
// 106 and 236, so the first arrow is at 171. The arrow at y = 150 joins the two lines at their
// right end. The one at y = 300 leads to the next row and is tagged because RefreshRowView may
// hide it.
void AddConnectors(engine::Node* row) {
    row->addChild(FrameSprite("arrow_up.webp", {105.f, 300.f}).get(), 0, ListItemDelegate::kNextRowArrowTag);
    for (int k = 0; k < 4; ++k) row->addChild(FrameSprite("arrow_left.webp", {171.f + kColumnStep * k, 224.f}).get());
    row->addChild(FrameSprite("arrow_up.webp", {624.f, 150.f}).get());
    for (int k = 0; k < 4; ++k) row->addChild(FrameSprite("arrow_right.webp", {171.f + kColumnStep * k, 75.f}).get());
}

// Slots 0..4 run right to left along the upper line's columns 0..4, slots 5..9 back along the
// lower line, so the path winds from the lower left up to the upper left.
engine::Vec2 SlotPosition(int slot) {
    // Slot 4 gives column 4 on the upper line, (626, 221.5). Slot 5 gives column 10 - 1 - 5 = 4 on
    // the lower line, directly below it, and slot 9 returns to column 0.
    const bool upper = slot < stage_list::kStagesPerLine;
    const int column = upper ? slot : stage_list::kStagesPerRow - 1 - slot;
    return {column * kColumnStep + kFirstColumnX, upper ? kUpperLineY : kLowerLineY};
}

engine::RefPtr<engine::Node> BuildSlot(int slot) {
    auto node = engine::Node::create();
    node->setPosition(SlotPosition(slot));
    // The menu and number added here are placeholders. RefreshSlot finds them by tag and replaces
    // them, so tags and z-orders must match the ones used there.
    node->addChild(ScrollMenu::create(engine::MenuItemImage::create().get()).get(), 1, ListItemDelegate::kStageMenuTag);
    node->getChildByTag(ListItemDelegate::kStageMenuTag)->setPosition(engine::Vec2::ZERO);
    auto number = engine::Label::createWithBMFont("fonts/num_stageon.fnt", "");
    number->setPosition(kNumberPosition);
    node->addChild(number.get(), 2, ListItemDelegate::kStageNumberTag);
    return node;
}

engine::RefPtr<engine::MenuItemSprite> BuildStageItem(int stars, engine::MenuItem::Callback onClick) {
    const std::string frame = stage_list::StageFrameName(stars);
    // The pressed picture is the normal frame darkened to 166/255, about 65 percent. The lock is
    // the disabled picture, so disabling the item is what makes a stage look locked.
    auto pressed = engine::Sprite::createWithSpriteFrameName(frame);
    pressed->setColor(kPressedTint);
    return engine::MenuItemSprite::create(engine::Sprite::createWithSpriteFrameName(frame).get(), pressed.get(),
                                          engine::Sprite::createWithSpriteFrameName("stage_lock.webp").get(),
                                          std::move(onClick));
}

void ShowNewMarker(engine::MenuItem* item, bool show) {
    if (!show) {
        item->removeChildByTag(ListItemDelegate::kNewMarkerTag);
        return;
    }
    // Keeps a second call for the same item from stacking another marker on the first.
    if (item->getChildByTag(ListItemDelegate::kNewMarkerTag)) return;
    auto marker =
        engine::SkeletonAnimation::createWithJsonFile("spine/new_stage.json", AnimationAtlasFile("new_stage"));
    marker->setAnimation(0, "new_stage", true);
    // A child's position is measured in its parent's own space, so the marker lands on the item's
    // anchor point.
    marker->setPosition(item->getAnchorPointInPoints());
    item->addChild(marker.get(), 100, ListItemDelegate::kNewMarkerTag);
}

}  // namespace

engine::RefPtr<ListItemDelegate> ListItemDelegate::create() {
    return engine::RefPtr<ListItemDelegate>(new ListItemDelegate());
}

long ListItemDelegate::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return stage_list::RowCount(MainManager::GetInstance()->GetStageSize());
}

engine::Size ListItemDelegate::tableCellSizeForIndex(engine::TableView* /*table*/, long /*idx*/) {
    return {stage_list::kRowWidth, stage_list::kRowHeight};
}

engine::RefPtr<engine::TableViewCell> ListItemDelegate::tableCellAtIndex(engine::TableView* table, long idx) {
    engine::RefPtr<engine::TableViewCell> row = table->dequeueCell();
    // The table has no reusable view to offer while the first rows are filled, so one is built.
    // New and reused views both go through the refresh below; without it a reused view would still
    // show its former row.
    if (!row) row = BuildRowView();
    RefreshRowView(row.get(), static_cast<int>(idx));
    return row;
}

engine::RefPtr<engine::TableViewCell> ListItemDelegate::BuildRowView() {
    ++builtRowViews_;
    auto row = engine::TableViewCell::create();
    AddConnectors(row.get());
    // The slot index doubles as the child's tag, which RefreshRowView uses for lookup. Tags 0 to 9
    // stay clear of the arrow's tag 100 under the same parent.
    for (int slot = 0; slot < stage_list::kStagesPerRow; ++slot) row->addChild(BuildSlot(slot).get(), 1, slot);
    return row;
}

void ListItemDelegate::RefreshRowView(engine::TableViewCell* row, int rowIndex) {
    MainManager* main = MainManager::GetInstance();
    const int stageCount = main->GetStageSize();
    const int top = stage_list::StageInSlot(rowIndex, 0);
    // Slot 0 holds the row's highest stage, the end of its path. The arrow onwards is shown only
    // if stages remain beyond it; with 4000 stages, the row ending at 4000 hides it.
    row->getChildByTag(kNextRowArrowTag)->setVisible(top < stageCount);
    const int clearIndex = main->GetStageClearIndex();
    for (int slot = 0; slot < stage_list::kStagesPerRow; ++slot) {
        const int stage = stage_list::StageInSlot(rowIndex, slot);
        engine::Node* slotNode = row->getChildByTag(slot);
        // In a last row that is not full, slots past the final stage are hidden and skipped, so
        // RefreshSlot never asks for the stars of a stage that does not exist.
        slotNode->setVisible(stage <= stageCount);
        if (stage <= stageCount) RefreshSlot(slotNode, stage, clearIndex);
    }
}

void ListItemDelegate::RefreshSlot(engine::Node* slot, int stage, int clearIndex) {
    // Stages count from 1 but stars are indexed from 0: stage 1 reads entry 0.
    const int stars = MainManager::GetInstance()->GetStar(stage - 1);
    // The stage number is captured by value, so the item is made anew whenever the slot takes on
    // another stage. Until SetMainScene has been called, a tap does nothing.
    auto item = BuildStageItem(stars, [this, stage](engine::Ref* sender) {
        if (mainScene) mainScene->OnClick_Stage(sender, stage);
    });
    const bool unlocked = stage_list::IsUnlocked(stage, clearIndex);
    item->setEnabled(unlocked);
    ShowNewMarker(item.get(), stage_list::CarriesNewMarker(stage, stars, clearIndex));

    slot->removeChildByTag(kStageMenuTag);
    auto menu = ScrollMenu::create(item.get());
    menu->setPosition(engine::Vec2::ZERO);
    slot->addChild(menu.get(), 1, kStageMenuTag);

    // A label keeps the font it was made with, so the number is made anew with the right one.
    slot->removeChildByTag(kStageNumberTag);
    auto number = engine::Label::createWithBMFont(stage_list::StageNumberFont(unlocked), std::to_string(stage));
    number->setPosition(kNumberPosition);
    // For a picture 100 units wide the room is 70: a number 84 wide is scaled by 70 / 84, about
    // 0.83, while one 60 wide keeps its size.
    const float room = item->getContentSize().width * kNumberWidthShare;
    if (number->getContentSize().width > room) number->setScale(room / number->getContentSize().width);
    slot->addChild(number.get(), 2, kStageNumberTag);
}
