#pragma once
// The resets of the game's managers, each registered by the manager itself when its instance is
// created, so that one call drops them all and a new manager needs no line anywhere else. Tests
// and benchmarks that run the game in-process call ResetAll between runs.

namespace singleton_resets {

using Reset = void (*)();

// Registers a manager's reset once; a manager whose instance goes forgets its reset.
void Register(Reset reset);
void Forget(Reset reset);

// Resets every registered manager, the latest created first (a manager built on others goes
// before them). A manager that a reset brings back is reset too.
void ResetAll();

}  // namespace singleton_resets
