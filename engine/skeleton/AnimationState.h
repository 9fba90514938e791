#pragma once
// The tracks of a skeletal animation node: what plays on each track, what is queued after it,
// and the complete/end moments the node reports to its listeners.
//
// - setAnimation replaces the track's entry (which ends) and drops its queue.
// - addAnimation queues an entry; it starts `delay` seconds after the entry before it finishes
//   one pass (a looping entry: the pass in progress when queued; negative delays start it
//   earlier). On an empty track it becomes current at once, waiting `delay` seconds.
// - "complete" fires each time an entry finishes a pass: every loop of a looping entry, once for
//   a one-shot entry. "end" fires when an entry leaves its track: a one-shot entry that finished
//   with nothing queued, an entry replaced by setAnimation or by the next queued entry, and
//   clearTrack(s).
// - An entry without an animation (a missing file or name) lasts no time: it completes and
//   ends at the first update after it starts, so no game flow waits for ever on it.
// - A one-shot entry that finished with nothing queued keeps showing its last pose (it is no
//   longer current) until the track gets a new entry or is cleared.

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/formats/AnimationFormat.h"

namespace engine {

struct TrackEntry {
    int trackIndex = 0;
    std::string animationName;
    const AnimationDef* animation = nullptr;  // null for a missing animation
    bool loop = false;
    float time = 0.f;        // seconds since the entry started; negative while its delay runs
    float duration = 0.f;    // one pass
    float delay = 0.f;       // what addAnimation asked for
    float startAfter = 0.f;  // queued: the previous entry's time at which this one starts
    bool completed = false;  // a one-shot entry has finished its pass

    // Time into the current pass, for drawing.
    float animationTime() const;
};

struct AnimationEvent {
    enum class Type { COMPLETE, END };
    Type type;
    TrackEntry entry;
};

using AnimationEvents = std::vector<AnimationEvent>;

class AnimationState {
public:
    void setAnimation(int track, const std::string& name, const AnimationDef* animation, bool loop,
                      AnimationEvents& events);
    void addAnimation(int track, const std::string& name, const AnimationDef* animation, bool loop, float delay);
    void clearTrack(int track, AnimationEvents& events);
    void clearTracks(AnimationEvents& events);
    void update(float dt, AnimationEvents& events);

    // The entry playing on a track, or null.
    const TrackEntry* getCurrent(int track) const;
    // Current entries in ascending track order.
    std::vector<const TrackEntry*> currentEntries() const;
    // What a track shows: its current entry, else the last pose of a finished one-shot; null
    // when it shows nothing.
    const TrackEntry* getShown(int track) const;
    // What each track shows, in ascending track order.
    std::vector<const TrackEntry*> shownEntries() const;

private:
    struct Track {
        std::optional<TrackEntry> current;
        std::deque<TrackEntry> queue;
        std::optional<TrackEntry> heldPose;  // a finished one-shot, shown at its end
    };

    static const TrackEntry* shownOn(const Track& track);
    static TrackEntry makeEntry(int track, const std::string& name, const AnimationDef* animation, bool loop);
    // Advances the current entry; returns the time left over when it hands over to the next
    // entry (or leaves the track), nothing while it keeps playing.
    std::optional<float> advance(Track& track, float dt, AnimationEvents& events);
    void endCurrent(Track& track, AnimationEvents& events);

    std::map<int, Track> tracks_;
};

}  // namespace engine
