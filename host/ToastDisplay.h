#pragma once
// Toasts over the game: one short notice at a time, near the bottom of the screen, for two
// seconds (a quick toast for one); notices that arrive meanwhile wait their turn.

#include <deque>
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

class OverlayClock;

class ToastDisplay {
public:
    static constexpr float kToastSeconds = 2.f;
    static constexpr float kQuickToastSeconds = 1.f;
    // More waiting notices than this drop the oldest waiting one.
    static constexpr size_t kMaxWaiting = 8;

    explicit ToastDisplay(OverlayClock& clock) : clock_(clock) {}
    ~ToastDisplay();

    void Show(const std::string& text, float seconds = kToastSeconds);
    // The notice on screen; empty when none.
    std::string Current() const { return current_ ? currentText_ : std::string(); }
    size_t Waiting() const { return waiting_.size(); }

private:
    struct Notice {
        std::string text;
        float seconds;
    };

    void ShowNext();
    void Dismiss();

    OverlayClock& clock_;
    std::deque<Notice> waiting_;
    engine::RefPtr<engine::Node> current_;
    std::string currentText_;
};
