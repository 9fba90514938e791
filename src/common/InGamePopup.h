#pragma once
// What the popups over the play scene share: the root node over a dimming layer, the modal
// guard, pausing their own input while a popup of theirs is open, and closing exactly once
// through the opener's callback.

#include <functional>

#include "engine/scene/Scene.h"

class InGamePopup : public engine::Layer {
public:
    using Callback = std::function<void()>;

protected:
    InGamePopup() = default;

    // Applies the safe-area scale, keeps touches from reaching the scene below and builds
    // rootNode with a black dimming layer of `dimOpacity` under everything else.
    void BuildRoot(int dimOpacity);

    // Pauses or resumes the input listeners of the popup and all its descendants.
    void PauseInput();
    void ResumeInput();

    // The first close calls `callback` and removes the popup from its parent; later ones (a
    // second tap in the same frame, the back key, a running-out countdown) do nothing.
    void CloseWith(const Callback& callback);
    bool IsClosed() const { return closed_; }

    // The click every button handler starts with.
    static void PlayClick();

    engine::Node* rootNode = nullptr;

private:
    bool closed_ = false;
};
