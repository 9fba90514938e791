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

    // The popup, or nothing while there is nothing to show (always, today).
    static engine::RefPtr<CrossPopup> CreateLayer(Callback closeCallback);
    // The popup as the menu would open it were there something to show, whatever
    // checkPopUpProcess says: how the tests reach its back key.
    static engine::RefPtr<CrossPopup> CreateShownLayer(Callback closeCallback);
    // Whether there is anything to show.
    bool checkPopUpProcess() const { return false; }

private:
    CrossPopup() = default;
    void Build(Callback closeCallback);
    void Close();

    Callback closeCallback_;
};
