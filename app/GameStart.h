#pragma once
// Starts the game's own entry object for the executable: the desktop host (--lang, --cloud-dir,
// --country, the cross-promotion's --promo-url, --installed and --promo-layout; web pages open in
// the browser only in a window), the consent server (--consent-server), the platform's start
// hook, the command line's fixed random seed, and --start's play scene in place of the intro.

#include "app/AppOptions.h"

class AppDelegate;

namespace tandrelle {

// The entry object, created and ready for its launch. `windowed`: the game runs in a window.
AppDelegate& startGame(const AppOptions& options, bool windowed);
// Writes the user file and the device settings, as answering yes to the exit question does.
void saveAsOnExit();
// Releases the entry object and stops the desktop host.
void endGame();

}  // namespace tandrelle
