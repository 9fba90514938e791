#pragma once
// A scroll view that shows a long list of equally built cells and keeps only the visible ones:
// cells scrolled out of view are queued for reuse, and the data source builds or refreshes the
// cell for each index that scrolls in (asking dequeueCell() first). Vertical tables fill
// top-down (index 0 at the top) or bottom-up (index 0 at the bottom).

#include <deque>
#include <map>

#include "engine/widgets/ScrollView.h"

namespace engine {

class TableView;

class TableViewCell : public Node {
public:
    static RefPtr<TableViewCell> create() { return makeRef<TableViewCell>(); }
    long getIdx() const { return idx_; }
    void setIdx(long idx) { idx_ = idx; }

private:
    long idx_ = -1;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual long numberOfCellsInTableView(TableView* table) = 0;
    virtual Size tableCellSizeForIndex(TableView* table, long idx) { return cellSizeForTable(table); }
    virtual Size cellSizeForTable(TableView* table) { return Size::ZERO; }
    // A cell for the index: a dequeued one refreshed, or a new one.
    virtual RefPtr<TableViewCell> tableCellAtIndex(TableView* table, long idx) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) {}
    virtual void tableCellWillRecycle(TableView* table, TableViewCell* cell) {}
};

class TableView : public ScrollView {
public:
    enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };

    static RefPtr<TableView> create(TableViewDataSource* dataSource, const Size& viewSize);
    TableView(TableViewDataSource* dataSource, const Size& viewSize);

    void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
    void setTableDelegate(TableViewDelegate* delegate);
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }

    // Rebuilds the layout from the data source and refreshes every visible cell.
    void reloadData();
    // A cell queued for reuse, or null.
    RefPtr<TableViewCell> dequeueCell();
    // The visible cell for an index, or null.
    TableViewCell* cellAtIndex(long idx) const;
    void updateCellAtIndex(long idx);
    size_t getVisibleCellCount() const { return usedCells_.size(); }
    // Where the cell's bottom-left corner sits in the container.
    Vec2 offsetFromIndex(long idx) const;

protected:
    void onScrolled() override;
    void onTouchEnded(Touch* touch, Event* event) override;

private:
    void updateContentSize();
    void refreshVisibleCells();
    void recycleCell(long idx);
    void placeCell(long idx);
    long indexAtContainerPosition(const Vec2& position) const;
    bool isVertical() const { return getDirection() != Direction::HORIZONTAL; }

    TableViewDataSource* dataSource_;
    TableViewDelegate* tableDelegate_ = nullptr;
    VerticalFillOrder fillOrder_ = VerticalFillOrder::BOTTOM_UP;
    std::vector<float> cellStarts_;  // along the scroll axis, from the container's start; one extra = total
    std::map<long, RefPtr<TableViewCell>> usedCells_;
    std::deque<RefPtr<TableViewCell>> freeCells_;
    bool reloading_ = false;
};

}  // namespace engine
