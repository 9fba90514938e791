#pragma once
// Scripted input: touches and keys played at given frames, one event a line:
//   FRAME down X Y | FRAME move X Y | FRAME up X Y     a single touch, design coordinates
//   FRAME cancel X Y                                    the touch is cancelled
//   FRAME key NAME                                      back, left, right, up, down, enter, space, 0-9
//   FRAME keydown NAME | FRAME keyup NAME               a key pressed or released alone
//   FRAME background | FRAME foreground                 the app leaves or comes back
// Blank lines and lines starting with '#' are skipped. An event of frame F is delivered once F
// frames have run, before the next one, so "0 down ..." arrives before the first frame.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/events/EventListener.h"

namespace engine {
class Application;
class EventDispatcher;
}

namespace tandrelle {

struct ScriptedEvent {
    enum class Kind { TOUCH_DOWN, TOUCH_MOVE, TOUCH_UP, TOUCH_CANCEL, KEY, KEY_DOWN, KEY_UP, BACKGROUND, FOREGROUND };

    unsigned frame = 0;
    Kind kind = Kind::KEY;
    engine::Vec2 location;                        // touches
    engine::KeyCode key = engine::KeyCode::NONE;  // keys

    bool operator==(const ScriptedEvent& o) const {
        return frame == o.frame && kind == o.kind && location == o.location && key == o.key;
    }
};

struct ScriptParseResult {
    std::vector<ScriptedEvent> events;  // in frame order (file order among equal frames)
    std::string error;                  // "line N: ..." for the first bad line; empty when good

    bool ok() const { return error.empty(); }
};

ScriptParseResult parseScriptedInput(std::string_view text);
// The line of one event (without a line break), which parses back to the same event exactly.
std::string formatScriptedEvent(const ScriptedEvent& event);
// Reads and parses a file; a file that cannot be read is an error too.
ScriptParseResult loadScriptedInput(const std::string& path);

// Hands the events of each frame to the event dispatcher, as touch 0 and key presses (a "key"
// is pressed and released), and the app's going to the background and back to the application.
class ScriptedInputPlayer {
public:
    explicit ScriptedInputPlayer(std::vector<ScriptedEvent> events);

    // Delivers the events due once `framesRun` frames have run (and any earlier ones not yet
    // delivered).
    void deliver(unsigned framesRun, engine::EventDispatcher& dispatcher, engine::Application* application = nullptr);
    bool finished() const { return next_ == events_.size(); }

private:
    std::vector<ScriptedEvent> events_;
    size_t next_ = 0;
};

}  // namespace tandrelle
