#pragma once
// What the play scene's items and continue offer have used and left, changed only through its
// named changes.

#include <algorithm>

#include "game/Board.h"

// The items' and the continue offer's bookkeeping. Only the named changes below write it.
class GameItemState {
public:
    int ItemBalls() const { return itemBalls_; }  // added for the coming shot by the extra-balls item
    const BoardCodes& UndoSnapshot() const { return undoSnapshot_; }  // the board at the start of the running shot
    int ContinuesUsed() const { return continuesUsed_; }              // the continue price to ask next, by index
    int FreeDropsLeft() const { return freeDropsLeft_; }              // versus

    // The extra-balls item adds `balls` to the coming shot; the turn's end takes them away.
    void AddItemBalls(int balls) { itemBalls_ = balls; }
    void EndTurn() { itemBalls_ = 0; }
    void TakeUndoSnapshot(const BoardCodes& codes) { undoSnapshot_ = codes; }
    // A continue was bought: the next one costs the next price, the last one once there.
    void CountContinue(int lastPriceIndex) { continuesUsed_ = std::min(continuesUsed_ + 1, lastPriceIndex); }
    // True when a free drop was left, and takes it.
    bool TakeFreeDrop() {
        if (freeDropsLeft_ <= 0) return false;
        freeDropsLeft_ -= 1;
        return true;
    }

private:
    int itemBalls_ = 0;
    BoardCodes undoSnapshot_{};
    int continuesUsed_ = 0;
    int freeDropsLeft_ = 1;
};
