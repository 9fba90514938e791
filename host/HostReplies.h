#pragma once
// How the desktop host answers the game: by calling the game's exported entry points, as the
// phone's host does, always at the start of the engine's next frame (the engine thread's queue
// of handed-over work), never inside the request that asked.

#include <string>
#include <vector>

namespace host_replies {

void AppName(const std::string& name);
void AppVersion(const std::string& version);
void CloudSave(const std::string& saveText);
void Message(std::vector<signed char> message);
// The matchmaking popup opens with the (partial) match text.
void GameReady(const std::string& matchText);
// A match starts: `opponentMode` 0 for a live opponent.
void GameStart(const std::string& matchText, int mapNumber, int opponentMode);

// Reported at once, before the game's start-up reads the text table.
void ReportLocale(int languageIndex, int countryCode, const std::string& nation);

}  // namespace host_replies
