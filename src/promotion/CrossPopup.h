#pragma once
// The cross-promotion popup the main menu tries to open right after start-up. It has nothing to
// show: checkPopUpProcess always answers no, so CreateLayer always returns nothing and the menu
// carries on. Were one built, the back key would play the click, call the close callback and
// remove the popup.

#include <functional>

#include "engine/scene/Scene.h"

class CrossPopup : public engine::Layer {
public:
    using Callback = std::function<void()>;

    // The popup, or nothing when its construction step fails (always, today).
    static engine::RefPtr<CrossPopup> CreateLayer(Callback closeCallback);
    // Whether there is anything to show.
    bool checkPopUpProcess() const { return false; }

private:
    CrossPopup() = default;
    bool Build();
    void Close();

    Callback closeCallback_;
};
