/*
 * Moves each track's clock forward and collects complete and end events in a list the caller
 * supplies; no listener runs in here, so the tracks can't change while they are walked. advance
 * handles one entry and hands unused time back to update, which feeds it to the next entry, so
 * that one starts partway into the same frame. A track without a current entry has an empty queue,
 * and a held pose exists only while there is no current entry.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Bounds the hand-overs in one update, for queues of zero-length entries.
constexpr int kMaxHandoversPerUpdate = 64;

// Counts the pass boundaries crossed: duration 2, from 1.5 to 4.5, gives 2 - 0 = 2. While a delay
// still runs the result can be negative, which the caller's loop treats as none.
int passesCompleted(float before, float after, float duration) {
    return static_cast<int>(std::floor(after / duration) - std::floor(std::max(0.f, before) / duration));
}

}  // namespace

float TrackEntry::animationTime() const {
    if (time <= 0.f || duration <= 0.f) return std::max(0.f, time);
    // At exactly one duration a loop wraps to 0, while a one-shot stays on its last pose.
    return loop ? std::fmod(time, duration) : std::min(time, duration);
}

TrackEntry AnimationState::makeEntry(int track, const std::string& name, const AnimationDef* animation, bool loop) {
    TrackEntry entry;
    entry.trackIndex = track;
    entry.animationName = name;
    entry.animation = animation;
    entry.loop = animation && loop;  // a missing animation must still end
    entry.duration = animation ? std::max(0.f, animation->duration) : 0.f;
    return entry;
}

void AnimationState::setAnimation(int track, const std::string& name, const AnimationDef* animation, bool loop,
                                  AnimationEvents& events) {
    Track& state = tracks_[track];
    state.queue.clear();
    endCurrent(state, events);
    state.heldPose.reset();
    state.current = makeEntry(track, name, animation, loop);
}

void AnimationState::addAnimation(int track, const std::string& name, const AnimationDef* animation, bool loop,
                                  float delay) {
    Track& state = tracks_[track];
    TrackEntry entry = makeEntry(track, name, animation, loop);
    entry.delay = delay;
    if (!state.current) {
        // The clock runs up to 0 as the delay: 0.5 seconds starts it at -0.5, and a negative delay
        // counts as 0.
        entry.time = -std::max(0.f, delay);
        state.heldPose.reset();
        state.current = entry;
        return;
    }
    const TrackEntry& last = state.queue.empty() ? *state.current : state.queue.back();
    float passEnd = last.duration;
    bool lastIsPlayingLoop = state.queue.empty() && last.loop && last.duration > 0.f && last.time > 0.f;
    // A 2 second loop at time 5 is in its third pass, which ends at (2 + 1) * 2 = 6; a delay of
    // -0.5 then gives startAfter 5.5.
    if (lastIsPlayingLoop) passEnd = (std::floor(last.time / last.duration) + 1.f) * last.duration;
    entry.startAfter = std::max(0.f, passEnd + delay);
    state.queue.push_back(entry);
}

void AnimationState::clearTrack(int track, AnimationEvents& events) {
    auto it = tracks_.find(track);
    if (it == tracks_.end()) return;
    it->second.queue.clear();
    it->second.heldPose.reset();
    endCurrent(it->second, events);
}

void AnimationState::clearTracks(AnimationEvents& events) {
    for (auto& [index, track] : tracks_) {
        track.queue.clear();
        track.heldPose.reset();
        endCurrent(track, events);
    }
}

void AnimationState::endCurrent(Track& track, AnimationEvents& events) {
    if (!track.current) return;
    // The event takes a copy, since the reset below destroys the entry.
    events.push_back({AnimationEvent::Type::END, *track.current});
    track.current.reset();
}

std::optional<float> AnimationState::advance(Track& track, float dt, AnimationEvents& events) {
    TrackEntry& entry = *track.current;
    float before = entry.time;
    entry.time += dt;
    if (entry.loop) {
        // A zero-length loop has no boundaries to count, and dividing by its duration must be
        // avoided, so it reports one pass whenever time moves on.
        int passes = entry.duration > 0.f ? passesCompleted(before, entry.time, entry.duration) : (dt > 0.f ? 1 : 0);
        for (int i = 0; i < passes; ++i) events.push_back({AnimationEvent::Type::COMPLETE, entry});
    } else if (!entry.completed && entry.time > 0.f && entry.time >= entry.duration) {
        // Keeps COMPLETE to a single event while a finished one-shot stays current, waiting for a
        // queued entry with a positive delay.
        entry.completed = true;
        events.push_back({AnimationEvent::Type::COMPLETE, entry});
    }

    if (!track.queue.empty()) {
        if (entry.time <= 0.f || entry.time < track.queue.front().startAfter) return std::nullopt;
        // Worked out before endCurrent destroys what `entry` refers to. With startAfter 1 and time
        // 1.25, the next entry starts 0.25 seconds in.
        float leftover = entry.time - track.queue.front().startAfter;
        endCurrent(track, events);
        track.current = track.queue.front();
        track.queue.pop_front();
        return leftover;
    }
    if (!entry.completed) return std::nullopt;
    float leftover = entry.time - entry.duration;
    if (entry.animation) {
        track.heldPose = entry;
        track.heldPose->time = entry.duration;
    }
    endCurrent(track, events);
    return leftover;
}

void AnimationState::update(float dt, AnimationEvents& events) {
    for (auto& [index, track] : tracks_) {
        if (!track.current) continue;
        std::optional<float> leftover = advance(track, dt, events);
        // At the cap the unused time is dropped and the rest of the queue waits for the next
        // update.
        for (int handovers = 0; leftover && track.current && handovers < kMaxHandoversPerUpdate; ++handovers)
            leftover = advance(track, *leftover, events);
    }
}

const TrackEntry* AnimationState::getCurrent(int track) const {
    auto it = tracks_.find(track);
    // Points into the track's own storage, so use it only until the track is next changed or
    // updated.
    return it != tracks_.end() && it->second.current ? &*it->second.current : nullptr;
}

const TrackEntry* AnimationState::shownOn(const Track& track) {
    if (track.current) return &*track.current;
    return track.heldPose ? &*track.heldPose : nullptr;
}

const TrackEntry* AnimationState::getShown(int track) const {
    auto it = tracks_.find(track);
    return it != tracks_.end() ? shownOn(it->second) : nullptr;
}

std::vector<const TrackEntry*> AnimationState::shownEntries() const {
    std::vector<const TrackEntry*> entries;
    for (const auto& [index, track] : tracks_)
        if (const TrackEntry* shown = shownOn(track)) entries.push_back(shown);
    return entries;
}

std::vector<const TrackEntry*> AnimationState::currentEntries() const {
    std::vector<const TrackEntry*> entries;
    for (const auto& [index, track] : tracks_) {
        if (track.current) entries.push_back(&*track.current);
    }
    return entries;
}

}  // namespace engine
