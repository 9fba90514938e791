#pragma once
// The maker's logo on white for 1.5 seconds at every launch; then the sounds are preloaded and
// the player is routed on (SceneRouter::LeaveIntro).

#include "engine/scene/Scene.h"

class IntroScene : public engine::Layer {
public:
    static constexpr float kLogoSeconds = 1.5f;
    static constexpr int kLogoZOrder = 5;
    static constexpr const char* kLogoFile = "etc/CI_vantorel720x1280.webp";

    // A new scene holding one IntroScene layer.
    static engine::RefPtr<engine::Scene> createScene();
    static engine::RefPtr<IntroScene> create();

    // The one-shot callback that leaves the intro; the elapsed time is not used.
    void skip(float elapsed);

private:
    IntroScene() = default;
    void Build();
    void AddWhiteBackground();
    void AddLogo();
};
