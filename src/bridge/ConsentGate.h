#pragma once
// What consent governs, held back until the player may be served: advertisements (loaded or
// shown), the device identifier and account data handed to the host, and every request of the
// cross-promotion. The consent manager opens the gate for a player who need not be asked or who
// agreed, and closes it while a player who must be asked has not agreed or has withdrawn. Until
// it has decided (before the application launches) the gate is closed, so a host's start-up
// work waits for the decision; a player outside the consent countries gets everything as soon
// as the game has launched, as before.

#include <functional>

namespace consent_gate {

// True once the consent manager has decided that this player may be served.
bool Permits();
// The consent manager's decision; opening runs the waiting work, in the order it was queued.
void Decide(bool permits);
// Back to undecided (closed), forgetting the waiting work: a fresh game in the same process.
void Reset();

// Runs `work` now when the gate is open, else once when it opens. The returned ticket cancels a
// wait that has not run yet (Forget), for an owner that may go away first.
int WhenPermitted(std::function<void()> work);
void Forget(int ticket);

}  // namespace consent_gate
