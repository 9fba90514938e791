#pragma once
// The start-up screen that asks for consent: the consent popup in its first mode over a spinner.
// Agreeing leads on to the intro; closing or refusing ends the game (the popup's own answers).
// While the host's country is not known the spinner turns and the intro follows without asking.

#include "engine/scene/Scene.h"

namespace engine {
class Sprite;
}
class GdprPopup;

class GdprScene : public engine::Layer {
public:
    static constexpr float kLoadingTurnDegrees = 30.f;
    static constexpr float kLoadingTurnSeconds = 1.f / 12.f;

    static engine::RefPtr<engine::Scene> createScene();
    static engine::RefPtr<GdprScene> create();

    GdprPopup* GetPopup() const { return popup_; }
    engine::Sprite* GetLoadingSprite() const { return loading_; }

private:
    GdprScene() = default;
    void Build();
    void AddLoadingSprite();
    void UpdateWaiting(float dt);
    void GoToIntro();

    GdprPopup* popup_ = nullptr;
    engine::Sprite* loading_ = nullptr;
    bool leaving_ = false;
};
