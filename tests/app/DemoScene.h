#pragma once
// A small engine scene for the frame-loop tests: a few blocks, a ball, labels, actions, clipping,
// one button and sound. Pressing the button clicks and counts a press, shown on screen and in the
// state dump; music loops while it runs; the back key ends the app.

#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/events/EventListener.h"
#include "app/StateDump.h"
#include "engine/scene/Scene.h"

namespace engine {
class Label;
}

namespace tandrelle {

class DemoScene : public engine::Layer, public DescribesState {
public:
    static engine::RefPtr<engine::Scene> createScene();
    static engine::RefPtr<DemoScene> create();

    // "buttonPresses" and "lastKey".
    void describeState(StateDump& dump) const override;

    void onEnter() override;
    void onExit() override;

private:
    void addBackground();
    void addTitle();
    void addBlocks();
    void addBall();
    void addTicker();
    void addButton();
    void listenToKeys();
    void onButtonClicked();
    void onKeyPressed(engine::KeyCode key);

    engine::Label* pressesLabel_ = nullptr;
    engine::Label* keyLabel_ = nullptr;
    engine::RefPtr<engine::EventListenerKeyboard> keyListener_;
    int musicId_ = engine::AudioEngine::INVALID_AUDIO_ID;
    int buttonPresses_ = 0;
    std::string lastKey_ = "none";
};

}  // namespace tandrelle
