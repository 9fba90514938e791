/*
 * Turns the data source's cell sizes into running start positions, then uses them to find which
 * indexes the view shows and where each cell goes. A reload measures the whole list; after that,
 * offset changes arrive through onScrolled, which recycles cells that left the window and places
 * those that entered. Cells travel between usedCells_, keyed by index, and the freeCells_ queue,
 * from which the data source may take them back. Setting a data source or a direction only stores
 * it, so reloadData must follow for the layout to match.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>

#include "engine/events/Touch.h"

namespace engine {

RefPtr<TableView> TableView::create(TableViewDataSource* dataSource, const Size& viewSize) {
    auto table = makeRef<TableView>(dataSource, viewSize);
    // Loading waits until the table is fully constructed and held by a RefPtr, because reloadData
    // hands the table itself to the data source.
    table->reloadData();
    return table;
}

TableView::TableView(TableViewDataSource* dataSource, const Size& viewSize)
    : ScrollView(viewSize, nullptr), dataSource_(dataSource) {
    setDirection(Direction::VERTICAL);
}

// The pointer is kept twice: the base class has it as a plain scroll delegate, and tableDelegate_
// serves the cell callbacks. Neither owns it, so the delegate must outlive the table or be
// replaced by null first.
void TableView::setTableDelegate(TableViewDelegate* delegate) {
    tableDelegate_ = delegate;
    setDelegate(delegate);
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (fillOrder_ == order) return;
    fillOrder_ = order;
    reloadData();
}

void TableView::reloadData() {
    // Setting the content size and offset can report a scroll; the flag holds back the refresh
    // until the new layout is complete. The refresh at the end is explicit because the offset may
    // not have changed at all.
    reloading_ = true;
    while (!usedCells_.empty()) recycleCell(usedCells_.begin()->first);
    updateContentSize();
    reloading_ = false;
    refreshVisibleCells();
}

void TableView::updateContentSize() {
    // Holds one entry more than there are cells: heights 100, 50 and 80 give {0, 100, 150, 230}.
    // Without a data source, or with a negative count, only the 0 remains, which the other methods
    // read as an empty table.
    cellStarts_.assign(1, 0.f);
    long count = dataSource_ ? std::max(0L, dataSource_->numberOfCellsInTableView(this)) : 0;
    float extent = 0.f, breadth = 0.f;
    for (long i = 0; i < count; ++i) {
        Size s = dataSource_->tableCellSizeForIndex(this, i);
        extent += isVertical() ? s.height : s.width;
        breadth = std::max(breadth, isVertical() ? s.width : s.height);
        cellStarts_.push_back(extent);
    }
    const Size& view = getViewSize();
    // A table shorter than its view still fills it, so top-down cells start at the top.
    Size inner = isVertical() ? Size(std::max(breadth, view.width), std::max(extent, view.height))
                              : Size(std::max(extent, view.width), std::max(breadth, view.height));
    getContainer()->setContentSize(inner);
    // Setting the same offset again clamps it to the limits of the new content size, which matters
    // when the list got shorter.
    setContentOffset(getContentOffset());
}

Vec2 TableView::offsetFromIndex(long idx) const {
    if (idx < 0 || idx + 1 >= static_cast<long>(cellStarts_.size())) return Vec2::ZERO;
    if (!isVertical()) return {cellStarts_[idx], 0.f};
    if (fillOrder_ == VerticalFillOrder::BOTTOM_UP) return {0.f, cellStarts_[idx]};
    // Top-down starts are measured from the top edge, but a position is the cell's bottom-left
    // corner, so the cell's end is subtracted. With heights 100, 50 and 80 in a container 400
    // high, index 0 sits at 300 and index 2 at 170.
    return {0.f, getContainer()->getContentSize().height - cellStarts_[idx + 1]};
}

long TableView::indexAtContainerPosition(const Vec2& position) const {
    long count = static_cast<long>(cellStarts_.size()) - 1;
    if (count <= 0) return -1;
    float along = isVertical() ? position.y : position.x;
    if (isVertical() && fillOrder_ == VerticalFillOrder::TOP_DOWN)
        along = getContainer()->getContentSize().height - along;
    // Finds the first start beyond the position; the cell before it contains the position. With
    // starts {0, 100, 150, 230}, 100 gives index 1, so a shared edge belongs to the later cell.
    // The clamp maps positions past either end, as in a bounce, to the first or last cell.
    auto it = std::upper_bound(cellStarts_.begin(), cellStarts_.end(), along);
    long idx = static_cast<long>(it - cellStarts_.begin()) - 1;
    return std::clamp(idx, 0L, count - 1);
}

void TableView::refreshVisibleCells() {
    long count = static_cast<long>(cellStarts_.size()) - 1;
    if (count <= 0 || !dataSource_) return;
    // The visible window in container coordinates.
    Vec2 low = -getContentOffset();
    Vec2 high = low + getViewSize().toVec2();
    long a = indexAtContainerPosition(low);
    long b = indexAtContainerPosition(high);
    // In a top-down table the lower edge of the window has the higher index, so the two ends are
    // put in order here.
    long first = std::min(a, b), last = std::max(a, b);
    // Indexes are collected first because recycleCell erases from usedCells_, which would break
    // the loop over it. Recycling comes before placing so that the data source can reuse these
    // cells at once.
    std::vector<long> stale;
    for (const auto& [idx, cell] : usedCells_)
        if (idx < first || idx > last) stale.push_back(idx);
    for (long idx : stale) recycleCell(idx);
    for (long idx = first; idx <= last; ++idx)
        if (!usedCells_.count(idx)) placeCell(idx);
}

void TableView::recycleCell(long idx) {
    auto it = usedCells_.find(idx);
    if (it == usedCells_.end()) return;
    // This reference keeps the cell alive after the map entry is erased. The delegate is called
    // before the index is reset, so it can still read getIdx().
    RefPtr<TableViewCell> cell = it->second;
    usedCells_.erase(it);
    if (tableDelegate_) tableDelegate_->tableCellWillRecycle(this, cell);
    cell->removeFromParent(false);
    cell->setIdx(-1);
    freeCells_.push_back(cell);
}

void TableView::placeCell(long idx) {
    RefPtr<TableViewCell> cell = dataSource_->tableCellAtIndex(this, idx);
    // A null cell leaves the index unfilled, and the next refresh that covers it asks again.
    if (!cell) return;
    // The data source may have returned a queued cell; it is in use now.
    auto queued = std::find(freeCells_.begin(), freeCells_.end(), cell);
    if (queued != freeCells_.end()) freeCells_.erase(queued);
    cell->setIdx(idx);
    cell->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    cell->setPosition(offsetFromIndex(idx));
    if (!cell->getParent()) getContainer()->addChild(cell);
    usedCells_[idx] = cell;
}

RefPtr<TableViewCell> TableView::dequeueCell() {
    if (freeCells_.empty()) return nullptr;
    RefPtr<TableViewCell> cell = freeCells_.front();
    freeCells_.pop_front();
    return cell;
}

TableViewCell* TableView::cellAtIndex(long idx) const {
    auto it = usedCells_.find(idx);
    return it == usedCells_.end() ? nullptr : it->second.get();
}

void TableView::updateCellAtIndex(long idx) {
    if (idx < 0 || idx + 1 >= static_cast<long>(cellStarts_.size())) return;
    // The old cell is queued first, so the data source can dequeue it while building the
    // replacement.
    recycleCell(idx);
    placeCell(idx);
}

void TableView::onScrolled() {
    // Cells are brought up to date before the base class reacts, so code it calls finds the cells
    // for the new offset.
    if (!reloading_) refreshVisibleCells();
    ScrollView::onScrolled();
}

void TableView::onTouchEnded(Touch* touch, Event* event) {
    // Read before the base handler runs, since that may change the drag state. A touch counts as a
    // tap only if this view was tracking it and it never moved.
    bool tap = isDragging() && !isTouchMoved();
    ScrollView::onTouchEnded(touch, event);
    if (!tap || !tableDelegate_) return;
    Vec2 inContainer = getContainer()->convertToNodeSpace(touch->getLocation());
    if (TableViewCell* cell = cellAtIndex(indexAtContainerPosition(inContainer)))
        tableDelegate_->tableCellTouched(this, cell);
}

}  // namespace engine
