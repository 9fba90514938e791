#pragma once
// The mechanics the two slide menus of the main menu share: a root node that fades in and out,
// a dimmer over the screen and a panel on a slide node that moves in from one edge. The menu
// closes by its close button, the back key, a tap beside the panel or a swipe of more than 100
// units towards the edge it came from; the close callback runs once, after the 0.5 s slide out,
// just before the popup removes itself.

#include <functional>
#include <string>

#include "engine/events/EventListener.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Button.h"

class SlideMenuPopup : public engine::Layer {
public:
    using Callback = std::function<void()>;

    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kSlideDistance = 500.f;
    static constexpr float kSwipeToClose = 100.f;

    void OnClick_Exit();
    // A touch is taken only inside the touched node's own rectangle.
    bool OnClickPanel_Begin(engine::Node* touched, engine::Touch* touch) const;
    void OnClickPanel_Moved(engine::Touch* touch, engine::Event* event);
    void OnClickPanel_Ended(engine::Touch* touch, engine::Event* event);
    void SlideIn();
    void SlideOut();
    void OnEventRemove();

    engine::Sprite* GetPanel() const { return panel; }

protected:
    // Which edge the panel slides in from.
    enum class Edge { Left, Right };

    explicit SlideMenuPopup(Edge edge) : edge_(edge) {}

    // Scales the popup, builds the root, dimmer, slide node and panel, listens for the back key
    // and keeps the callback. Returns the panel, which the menu fills with its buttons.
    engine::Sprite* BuildSlideFrame(const engine::Vec2& panelPosition, bool mirrored, Callback closeCallback);
    // A panel button showing `frameName` (pressed: tinted grey) that runs `handler`.
    engine::Button* AddPanelButton(const std::string& frameName, const engine::Vec2& position,
                                   std::function<void()> handler);
    // The click every button but the close button plays.
    static void PlayClick();
    // A button that asks the host for something and closes the menu.
    void ClickSendAndClose(const std::function<void()>& send);

private:
    engine::RefPtr<engine::EventListenerTouchOneByOne> CreatePanelListener(engine::Node* target, bool endsOnTap);
    bool IsSwipeTowardsEdge(const engine::Touch* touch) const;
    void StopListening();

    Edge edge_;
    Callback closeCallback;
    engine::Node* rootNode = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> dimmerListener;
    engine::RefPtr<engine::EventListenerTouchOneByOne> panelListener;
    engine::Node* slideNode = nullptr;
    engine::Sprite* panel = nullptr;
    bool closing_ = false;
};
