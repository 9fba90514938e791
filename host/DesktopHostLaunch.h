#pragma once
// The executable's one desktop host: started before the game's entry object launches (so the
// language is known when the game loads its texts) and stopped when the game ends.

#include "host/DesktopHost.h"

// The engine's writable folder must be set already.
void StartDesktopHost(DesktopHostOptions options);
void StopDesktopHost();
// The running host waits for a live opponent or is paired with one: frames must keep real time.
bool IsDesktopHostInLiveRoom();
// The relay the running host's last live match was played on; empty when there was none.
std::string DesktopHostLiveMatchRelay();
// Keeps the running host's network connections serviced while the game's frames are paused.
void ServiceDesktopHostConnections();
