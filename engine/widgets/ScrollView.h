#pragma once
// A clipped view onto a larger container that the finger drags. The content offset is the
// container's position inside the view: (0, 0) shows the container's bottom-left corner at the
// view's bottom-left; scrolling up towards the container's top makes the y offset negative.
// Without bounce the offset always stays within [getMinContainerOffset, getMaxContainerOffset];
// with bounce a drag may overshoot and springs back when released. A released drag glides on
// and slows down.

#include "engine/events/EventListener.h"
#include "engine/sprites/ClippingNode.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) {}
    virtual void scrollViewDidZoom(ScrollView* view) {}
};

class ScrollView : public ClippingNode {
public:
    enum class Direction { HORIZONTAL, VERTICAL, BOTH };

    static RefPtr<ScrollView> create(const Size& viewSize, Node* container = nullptr);
    ScrollView(const Size& viewSize, Node* container);

    void setViewSize(const Size& size);
    const Size& getViewSize() const { return getContentSize(); }
    Node* getContainer() const { return container_.get(); }
    // The scrollable content's size.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const { return container_->getContentSize(); }
    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool isBounceable() const { return bounceable_; }
    void setTouchEnabled(bool enabled);
    void setSwallowTouches(bool swallow);
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }

    // Moves the content; clamped to the limits. Animated moves glide there over 0.15 s.
    void setContentOffset(const Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const Vec2& offset, float seconds);
    Vec2 getContentOffset() const { return container_->getPosition(); }
    Vec2 getMinContainerOffset() const;
    Vec2 getMaxContainerOffset() const { return Vec2::ZERO; }
    bool isDragging() const { return dragging_; }
    bool isTouchMoved() const { return touchMoved_; }

    // Children added to a scroll view go into its container.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;

    void onEnter() override;
    void update(float dt) override;

protected:
    // Called whenever the offset changed (by a drag, a glide or a call).
    virtual void onScrolled();
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // Adds a decoration (not scrolled with the content) directly to the view.
    void addViewChild(Node* child, int localZOrder);
    Vec2 clampOffset(const Vec2& offset) const;
    bool isInsideView(const Vec2& worldPoint) const;

private:
    void moveContainer(const Vec2& offset);
    Vec2 filterByDirection(const Vec2& delta) const;

    RefPtr<Node> container_;
    RefPtr<EventListenerTouchOneByOne> listener_;
    ScrollViewDelegate* delegate_ = nullptr;
    Direction direction_ = Direction::VERTICAL;
    bool bounceable_ = true;
    bool touchEnabled_ = true;
    bool dragging_ = false;
    bool touchMoved_ = false;
    Vec2 velocity_;          // units per frame while gliding
    bool animating_ = false; // an animated move or a spring back
    Vec2 animationFrom_, animationTo_;
    float animationTime_ = 0.f, animationDuration_ = 0.f;
};

}  // namespace engine
