/*
 * Parses scripted-input text into events, formats events back into lines and plays them into the
 * engine. Three verb tables serve both directions, so parseLine and formatScriptedEvent cannot
 * disagree on a name. parseScriptedInput sorts the events by frame, and ScriptedInputPlayer sorts
 * again because it accepts any list; its deliver() relies on that order to stop at the first event
 * not yet due. The player moves forward only, so a second run needs a new player.
 */
#include "app/ScriptedInput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "app/KeyNames.h"
#include "engine/director/Application.h"
#include "engine/events/EventDispatcher.h"

namespace tandrelle {
namespace {

// All touch events share this id, so a move or an up continues the touch that the last down began.
constexpr int kScriptedTouchId = 0;

// These verbs take two coordinates; both parseLine and formatScriptedEvent decide this by
// membership in the table.
const std::map<std::string, ScriptedEvent::Kind>& touchNames() {
    static const std::map<std::string, ScriptedEvent::Kind> names = {
        {"down", ScriptedEvent::Kind::TOUCH_DOWN},
        {"move", ScriptedEvent::Kind::TOUCH_MOVE},
        {"up", ScriptedEvent::Kind::TOUCH_UP},
        {"cancel", ScriptedEvent::Kind::TOUCH_CANCEL},
    };
    return names;
}

// These verbs take a key name.
const std::map<std::string, ScriptedEvent::Kind>& keyVerbs() {
    static const std::map<std::string, ScriptedEvent::Kind> names = {
        {"key", ScriptedEvent::Kind::KEY},
        {"keydown", ScriptedEvent::Kind::KEY_DOWN},
        {"keyup", ScriptedEvent::Kind::KEY_UP},
    };
    return names;
}

// These verbs take no argument, so formatScriptedEvent adds nothing after them.
const std::map<std::string, ScriptedEvent::Kind>& lifecycleVerbs() {
    static const std::map<std::string, ScriptedEvent::Kind> names = {
        {"background", ScriptedEvent::Kind::BACKGROUND},
        {"foreground", ScriptedEvent::Kind::FOREGROUND},
    };
    return names;
}

// The verb of an event kind, from whichever table names it.
std::string verbOf(ScriptedEvent::Kind kind) {
    // Each Kind has one row across the three tables. A new Kind needs a row too, or its line would
    // be written without a verb.
    for (const auto* table : {&touchNames(), &keyVerbs(), &lifecycleVerbs()})
        for (const auto& [verb, named] : *table)
            if (named == kind) return verb;
    return "";
}

bool isSkipped(const std::string& line) {
    size_t first = line.find_first_not_of(" \t\r");
    return first == std::string::npos || line[first] == '#';
}

// Only digits pass, so a sign or a fraction is refused. The limit of nine digits keeps the largest
// value, 999999999, within a 32-bit unsigned, and std::stoul cannot throw.
bool readFrame(std::istringstream& words, unsigned& frame) {
    std::string text;
    if (!(words >> text) || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 9) return false;
    frame = static_cast<unsigned>(std::stoul(text));
    return true;
}

// The word is read through a stream of its own, so "12x" fails as a whole instead of leaving "x"
// for the next read.
bool readCoordinate(std::istringstream& words, float& value) {
    std::string text;
    if (!(words >> text)) return false;
    std::istringstream number(text);
    number >> value;
    // `number` is tested before peek(), because peeking at the end of the text can itself set the
    // fail state.
    return number && number.peek() == std::char_traits<char>::eof() && std::isfinite(value);
}

bool nothingLeft(std::istringstream& words) {
    std::string extra;
    return !(words >> extra);
}

// The event of one line, or an error text.
std::string parseLine(const std::string& line, ScriptedEvent& event) {
    std::istringstream words(line);
    if (!readFrame(words, event.frame)) return "expected a frame number first";
    std::string verb;
    // With no verb on the line the string stays empty, matches no table and is reported as an
    // unknown event.
    words >> verb;
    if (auto keyVerb = keyVerbs().find(verb); keyVerb != keyVerbs().end()) {
        std::string name;
        words >> name;
        std::optional<engine::KeyCode> key = keyFromName(name);
        if (!key) return "unknown key \"" + name + "\" (back, left, right, up, down, enter, space, 0-9)";
        event.kind = keyVerb->second;
        event.key = *key;
    } else if (auto lifecycle = lifecycleVerbs().find(verb); lifecycle != lifecycleVerbs().end()) {
        event.kind = lifecycle->second;
    } else if (auto touch = touchNames().find(verb); touch != touchNames().end()) {
        event.kind = touch->second;
        if (!readCoordinate(words, event.location.x) || !readCoordinate(words, event.location.y))
            return "\"" + verb + "\" needs two coordinates X Y";
    } else {
        return "unknown event \"" + verb + "\" (down, move, up, cancel, key, keydown, keyup, background, foreground)";
    }
    // Extra words are an error, so "5 up 10 20 30" is refused rather than cut short.
    if (!nothingLeft(words)) return "unexpected text after the event";
    return "";
}

// The sort must be stable: a down and an up on the same frame have to keep their file order.
void sortByFrame(std::vector<ScriptedEvent>& events) {
    std::stable_sort(events.begin(), events.end(),
                     [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.frame < b.frame; });
}

}  // namespace

ScriptParseResult parseScriptedInput(std::string_view text) {
    ScriptParseResult result;
    std::istringstream lines{std::string(text)};
    std::string line;
    // Skipped lines are counted too, so the number in an error matches the line in the file.
    for (int number = 1; std::getline(lines, line); ++number) {
        if (isSkipped(line)) continue;
        ScriptedEvent event;
        std::string problem = parseLine(line, event);
        if (!problem.empty()) {
            // One bad line empties the whole result, so a script is never half played.
            result.events.clear();
            result.error = "line " + std::to_string(number) + ": " + problem;
            return result;
        }
        result.events.push_back(event);
    }
    sortByFrame(result.events);
    return result;
}

std::string formatScriptedEvent(const ScriptedEvent& event) {
    std::string line = std::to_string(event.frame) + " " + verbOf(event.kind);
    if (touchNames().count(verbOf(event.kind))) {
        // Nine significant digits give back the same float when read.
        char coordinates[64];
        // At nine significant digits a float takes at most 15 characters, so 64 bytes hold both
        // with their spaces.
        std::snprintf(coordinates, sizeof coordinates, " %.9g %.9g", event.location.x, event.location.y);
        line += coordinates;
    } else if (keyVerbs().count(verbOf(event.kind))) {
        line += " " + keyName(event.key);
    }
    return line;
}

ScriptParseResult loadScriptedInput(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {{}, "cannot read " + path};
    std::ostringstream contents;
    contents << file.rdbuf();
    ScriptParseResult result = parseScriptedInput(contents.str());
    if (!result.ok()) result.error = path + ", " + result.error;
    return result;
}

ScriptedInputPlayer::ScriptedInputPlayer(std::vector<ScriptedEvent> events) : events_(std::move(events)) {
    sortByFrame(events_);
}

// Call with a frame count that does not go down. Events at frames 3 and 4 both go out in a call
// with framesRun 4 if none was made at 3, in order and once each.
void ScriptedInputPlayer::deliver(unsigned framesRun, engine::EventDispatcher& dispatcher,
                                  engine::Application* application) {
    // `next_` moves on only after the dispatch, so finished() is still false while the last event
    // is being handled.
    for (; next_ < events_.size() && events_[next_].frame <= framesRun; ++next_) {
        const ScriptedEvent& event = events_[next_];
        switch (event.kind) {
            case ScriptedEvent::Kind::TOUCH_DOWN:
                dispatcher.dispatchTouchBegan(kScriptedTouchId, event.location);
                break;
            case ScriptedEvent::Kind::TOUCH_MOVE:
                dispatcher.dispatchTouchMoved(kScriptedTouchId, event.location);
                break;
            case ScriptedEvent::Kind::TOUCH_UP:
                dispatcher.dispatchTouchEnded(kScriptedTouchId, event.location);
                break;
            case ScriptedEvent::Kind::TOUCH_CANCEL:
                dispatcher.dispatchTouchCancelled(kScriptedTouchId, event.location);
                break;
            // Press and release go out in the same call, with no frame between them; KEY_DOWN and
            // KEY_UP are for a key held over frames.
            case ScriptedEvent::Kind::KEY:
                dispatcher.dispatchKeyPressed(event.key);
                dispatcher.dispatchKeyReleased(event.key);
                break;
            case ScriptedEvent::Kind::KEY_DOWN:
                dispatcher.dispatchKeyPressed(event.key);
                break;
            case ScriptedEvent::Kind::KEY_UP:
                dispatcher.dispatchKeyReleased(event.key);
                break;
            case ScriptedEvent::Kind::BACKGROUND:
                // Without an application the event is used up with no effect.
                if (application) application->applicationDidEnterBackground();
                break;
            case ScriptedEvent::Kind::FOREGROUND:
                if (application) application->applicationWillEnterForeground();
                break;
        }
    }
}

}  // namespace tandrelle
