#pragma once
// The stage list's data source and delegate: 400 row views of ten stage buttons (for 4000
// stages) laid out as a winding path, built only when a row scrolls into view and refreshed when
// a row view is reused. Tapping an unlocked stage calls MainScene::OnClick_Stage.

#include "engine/widgets/Menu.h"
#include "engine/widgets/TableView.h"

class MainScene;

class ListItemDelegate : public engine::Menu,
                         public engine::TableViewDataSource,
                         public engine::TableViewDelegate {
public:
    static constexpr int kNextRowArrowTag = 100;
    static constexpr int kStageMenuTag = 1;
    static constexpr int kStageNumberTag = 2;
    static constexpr int kNewMarkerTag = 100;

    static engine::RefPtr<ListItemDelegate> create();

    void SetMainScene(MainScene* scene) { mainScene = scene; }

    long numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, long idx) override;
    engine::RefPtr<engine::TableViewCell> tableCellAtIndex(engine::TableView* table, long idx) override;

    // Row views built so far (reused ones count once).
    int GetBuiltRowViewCount() const { return builtRowViews_; }

private:
    ListItemDelegate() = default;

    engine::RefPtr<engine::TableViewCell> BuildRowView();
    void RefreshRowView(engine::TableViewCell* row, int rowIndex);
    void RefreshSlot(engine::Node* slot, int stage, int clearIndex);

    MainScene* mainScene = nullptr;
    int builtRowViews_ = 0;
};
