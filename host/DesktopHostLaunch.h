#pragma once
// The executable's one desktop host: started before the game's entry object launches (so the
// language is known when the game loads its texts) and stopped when the game ends.

#include "DesktopHost.h"

// The engine's writable folder must be set already.
void StartDesktopHost(DesktopHostOptions options);
void StopDesktopHost();
