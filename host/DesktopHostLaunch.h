#pragma once
// The executable's one desktop host: started before the game's entry object launches (so the
// language is known when the game loads its texts) and stopped when the game ends.

#include <string>

// `language` is --lang (empty: the environment's locale), `cloudDir` is --cloud-dir (empty:
// inside the data folder), `versusServer` is --versus-server (empty: no relay). The engine's
// writable folder must be set already.
void StartDesktopHost(const std::string& language, const std::string& cloudDir, const std::string& versusServer);
void StopDesktopHost();
// The running host waits for a live opponent or is paired with one: frames must keep real time.
bool IsDesktopHostInLiveRoom();
