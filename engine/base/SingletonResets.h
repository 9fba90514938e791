#pragma once
// The resets of every engine service and game manager, each registered by the singleton itself
// when its instance (or its first cached entry) is created, so that one call drops them all and a
// new singleton needs no line anywhere else. Tests and benchmarks that run the game in-process
// call ResetAll between runs. Engine thread only.

namespace engine::singleton_resets {

using Reset = void (*)();

enum class Kind {
    // A service whose thread hands work to the engine (the HTTP worker posts to the director):
    // reset before anything else, so that none of its work reaches what is reset after it.
    Worker,
    // The engine's own state: the director, the file system, the caches, the audio player.
    Service,
    // A game manager, built on the engine's services.
    Manager,
};

// Registers a reset once; a singleton whose instance goes forgets its reset.
void Register(Reset reset, Kind kind);
void Forget(Reset reset);

// Resets every registered singleton: the workers first, then the rest, the latest created first
// (one built on others goes before them). A singleton that a reset brings back is reset too.
void ResetAll();
// Resets the workers and the game managers only, as above: a fresh game on the same engine (its
// folders, scenes and caches stay).
void ResetManagers();

}  // namespace engine::singleton_resets
