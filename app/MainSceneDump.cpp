/*
 * Writes the menu's figures into the dump, taking the totals from MainManager and the list's state
 * from the scene's table and delegate.
 */
#include "app/MainSceneDump.h"

#include <cmath>
#include <vector>

#include "app/StateDump.h"
#include "core/MainManager.h"
#include "menus/ListItemDelegate.h"
#include "menus/MainScene.h"
#include "menus/StageListRules.h"

namespace tandrelle {
namespace {

// Asks for every row in ascending order and keeps those that have a cell at the moment, so the
// result is sorted.
std::vector<int> visibleRows(const engine::TableView& table) {
    std::vector<int> rows;
    const int rowCount = stage_list::RowCount(MainManager::GetInstance()->GetStageSize());
    for (int index = 0; index < rowCount; ++index)
        if (table.cellAtIndex(index)) rows.push_back(index);
    return rows;
}

}  // namespace

// The scene's table and delegate are used without a null check, so both must exist by now.
void describeMainScene(const MainScene& scene, StateDump& dump) {
    MainManager* main = MainManager::GetInstance();
    dump.set("gold", int64_t(main->GetGold()));
    dump.set("stars", int64_t(main->GetTotalStar()));
    dump.set("treasureReady", scene.IsTreasureReady());
    dump.set("paused", scene.IsPaused());
    // Rounded to the nearest whole number, halves away from zero: -120.5 becomes -121.
    dump.set("listOffset", int64_t(std::lround(scene.GetStageTable()->getContentOffset().y)));
    dump.set("rowViewsBuilt", int64_t(scene.GetListItemDelegate()->GetBuiltRowViewCount()));
    dump.set("visibleRows", visibleRows(*scene.GetStageTable()));
}

}  // namespace tandrelle
