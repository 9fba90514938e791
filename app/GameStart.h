#pragma once
// Starts the game's own entry object for the executable: the desktop host (--lang, --cloud-dir),
// the platform's start hook, the command line's fixed random seed, and the demo scene as the
// stand-in for the scenes the intro leads to that the game does not have yet.

#include "app/AppOptions.h"

class AppDelegate;

namespace tandrelle {

// The entry object, created and ready for its launch.
AppDelegate& startGame(const AppOptions& options);
// Releases the entry object and the stand-in.
void endGame();

}  // namespace tandrelle
