/*
 * Keeps an ordered list of items inside the scroll view's container and recomputes the whole stack
 * whenever the list, margin or gravity changes. layoutItems() sizes the container, places the
 * items from its top edge down, corrects the scroll offset and refreshes the bar. Scrolling
 * reaches the bar through onScrolled(). Offsets follow a y-up axis, so the top of tall content is
 * shown at the most negative offset.
 */
#include "engine/widgets/ListView.h"

#include <algorithm>

#include "engine/sprites/Sprite.h"

namespace engine {

namespace {
constexpr float kMinimumBarLength = 20.f;
}

RefPtr<ListView> ListView::create(const Size& viewSize) { return makeRef<ListView>(viewSize); }

ListView::ListView(const Size& viewSize) : ScrollView(viewSize, nullptr) {
    setDirection(Direction::VERTICAL);
    scrollBar_ = Sprite::create();
    // A one-by-one rectangle lets updateScrollBar() use the scale directly as the bar's width and
    // length.
    scrollBar_->setTextureRect(Rect(0.f, 0.f, 1.f, 1.f));
    scrollBar_->setColor(Color3B(52, 65, 87));
    scrollBar_->setOpacity(150);
    scrollBar_->setAnchorPoint(Vec2::ANCHOR_TOP_RIGHT);
    // Attached to the view rather than the container, so the bar stays put while the items scroll;
    // z 1 puts it over the container at 0.
    addViewChild(scrollBar_, 1);
    layoutItems();
}

void ListView::pushBackCustomItem(Node* item) { insertCustomItem(item, items_.size()); }

void ListView::insertCustomItem(Node* item, size_t index) {
    if (!item) return;
    // An index past the end appends.
    index = std::min(index, items_.size());
    items_.insert(items_.begin() + static_cast<long>(index), RefPtr<Node>(item));
    addChild(item);
    layoutItems();
}

void ListView::removeItem(size_t index) {
    if (index >= items_.size()) return;
    // The item leaves the container while items_ still holds a reference; the erase then drops it.
    items_[index]->removeFromParent(true);
    items_.erase(items_.begin() + static_cast<long>(index));
    layoutItems();
}

void ListView::removeAllItems() {
    for (const auto& item : items_) item->removeFromParent(true);
    items_.clear();
    layoutItems();
}

Node* ListView::getItem(size_t index) const { return index < items_.size() ? items_[index].get() : nullptr; }

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    layoutItems();
}

void ListView::setGravity(Gravity gravity) {
    gravity_ = gravity;
    layoutItems();
}

void ListView::refreshView() { layoutItems(); }

void ListView::layoutItems() {
    float total = 0.f;
    for (size_t i = 0; i < items_.size(); ++i)
        total += items_[i]->getBoundingBox().size.height + (i > 0 ? margin_ : 0.f);
    const Size& view = getViewSize();
    // The container is at least as tall as the view, so a short list still starts at the view's
    // top.
    float height = std::max(total, view.height);
    // Keep the top edge in place while the content grows or shrinks.
    float fromTop = getInnerContainerSize().height + getContentOffset().y;
    // fromTop has to be read before this changes the height.
    getContainer()->setContentSize(Size(view.width, height));
    float y = height;
    for (const auto& item : items_) {
        Rect box = item->getBoundingBox();
        // Adding this offset back places the box correctly whatever the item's anchor point is.
        Vec2 anchorOffset = item->getPosition() - box.origin;  // where the position sits in the box
        float x = 0.f;
        if (gravity_ == Gravity::CENTER_HORIZONTAL) x = (view.width - box.size.width) / 2.f;
        else if (gravity_ == Gravity::RIGHT) x = view.width - box.size.width;
        item->setPosition(Vec2(x, y - box.size.height) + anchorOffset);
        y -= box.size.height + margin_;
    }
    // With height 500 and offset -100, fromTop is 400; growing to 600 gives -200, so the same
    // items stay in view. The call also clamps the offset and stops a running glide or animation.
    setContentOffset(Vec2(getContentOffset().x, fromTop - height));
    // Needed even after the line above, which reports no scroll when the offset stays the same,
    // although the bar's length depends on the new height.
    updateScrollBar();
}

void ListView::setScrollBarEnabled(bool enabled) {
    scrollBarEnabled_ = enabled;
    updateScrollBar();
}

void ListView::setScrollBarWidth(float width) {
    scrollBarWidth_ = width;
    updateScrollBar();
}

void ListView::setScrollBarPositionFromCorner(const Vec2& position) {
    scrollBarCorner_ = position;
    updateScrollBar();
}

void ListView::setScrollBarColor(const Color3B& color) { scrollBar_->setColor(color); }

void ListView::setScrollBarOpacity(uint8_t opacity) { scrollBar_->setOpacity(opacity); }

// The minimum offset lines the content's top up with the view's top: content 500 high in a view of
// 200 sits at -300.
void ListView::jumpToTop() { setContentOffset(getMinContainerOffset()); }

void ListView::jumpToBottom() { setContentOffset(getMaxContainerOffset()); }

void ListView::onScrolled() {
    // The base call keeps the delegate informed.
    ScrollView::onScrolled();
    updateScrollBar();
}

void ListView::updateScrollBar() {
    if (!scrollBar_) return;
    const Size& view = getViewSize();
    float inner = getInnerContainerSize().height;
    // The half-unit margin keeps rounding differences from showing a bar.
    bool scrollable = inner > view.height + 0.5f;
    scrollBar_->setVisible(scrollBarEnabled_ && scrollable);
    if (!scrollable) return;
    // The corner's y distance is left free at both ends of the track.
    float track = view.height - 2.f * scrollBarCorner_.y;
    // A view of 200 over content of 500 with a corner distance of 4 gives a track of 192 and a bar
    // of 76.8. Very long content stops at the minimum length.
    float length = std::max(kMinimumBarLength, track * view.height / inner);
    // 0 at the top of the content, 1 at the bottom.
    float minOffset = getMinContainerOffset().y;
    float progress = minOffset < 0.f ? std::clamp(getContentOffset().y / minOffset, 0.f, 1.f) : 0.f;
    // The ratio above is 1 at the minimum offset, which is the top, so it is turned round.
    progress = 1.f - progress;
    scrollBar_->setScale(scrollBarWidth_, length);
    // The anchor is the bar's top-right corner. In the example above its top runs from 196 down to
    // 80.8, where its lower end rests at 4.
    scrollBar_->setPosition(view.width - scrollBarCorner_.x,
                            view.height - scrollBarCorner_.y - progress * (track - length));
}

}  // namespace engine
