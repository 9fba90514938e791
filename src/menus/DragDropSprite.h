#pragma once
// A sprite the player can pick up with a finger and drag around, and nudge one pixel at a time
// with the arrow keys; it logs where it ends up. Used to line up the pictures of a popup on the
// device itself. The listeners live only while the sprite is in a running scene.

#include "engine/events/EventListener.h"
#include "engine/sprites/Sprite.h"

class DragDropSprite : public engine::Sprite {
public:
    // An empty sprite; give it a picture with setSpriteFrame. `kind` is kept for the caller and
    // does not change the behaviour (0 everywhere).
    static engine::RefPtr<DragDropSprite> create(int kind);

    int GetKind() const { return kind_; }
    bool IsKeyMovable() const { return keyMovable; }

    void onEnter() override;
    void onExit() override;

private:
    explicit DragDropSprite(int kind) : kind_(kind) {}

    void ListenForTouches();
    void ListenForKeys();
    bool OnTouchBegan(engine::Touch* touch);
    void OnTouchMoved(engine::Touch* touch);
    void OnTouchEnded();
    void OnKeyPressed(engine::KeyCode key);

    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener;
    engine::RefPtr<engine::EventListenerKeyboard> keyListener_;
    int kind_;
    bool keyMovable = true;
};
