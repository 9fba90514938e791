#pragma once
// A button widget with normal, pressed and disabled pictures (sprite-frame names). Pressing tints
// the picture (or shows the pressed frame when there is one); lifting the finger inside the
// button clicks it. The button claims and swallows the touches it takes.

#include <functional>
#include <string>

#include "engine/events/EventListener.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;

class Button : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using ClickCallback = std::function<void(Ref*)>;
    using TouchCallback = std::function<void(Ref*, TouchEventType)>;

    static RefPtr<Button> create(const std::string& normalFrame, const std::string& pressedFrame = "",
                                 const std::string& disabledFrame = "");
    Button();

    void loadTextures(const std::string& normalFrame, const std::string& pressedFrame,
                      const std::string& disabledFrame);
    void addClickEventListener(const ClickCallback& callback) { clickCallback_ = callback; }
    void addTouchEventListener(const TouchCallback& callback) { touchCallback_ = callback; }

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isHighlighted() const { return pressed_; }
    // The tint of the normal picture while pressed when there is no pressed frame.
    void setPressedTint(const Color3B& tint) { pressedTint_ = tint; }
    // Whether the button grows slightly while pressed.
    void setPressedActionEnabled(bool enabled) { zoomOnPress_ = enabled; }
    void setSwallowTouches(bool swallow);

    void onEnter() override;
    void onExit() override;

private:
    bool hitTest(const Touch* touch) const;
    void setPressed(bool pressed);
    void refreshPicture();
    void notify(TouchEventType type);

    RefPtr<Sprite> picture_;
    std::string normalFrame_, pressedFrame_, disabledFrame_;
    RefPtr<EventListenerTouchOneByOne> listener_;
    ClickCallback clickCallback_;
    TouchCallback touchCallback_;
    Color3B pressedTint_{166, 166, 166};
    bool enabled_ = true;
    bool pressed_ = false;
    bool zoomOnPress_ = false;
};

}  // namespace engine
