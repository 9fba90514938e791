#pragma once
// Recording a run into a replay file (--record, and every window run as "last-game.replay" in
// the data folder) and setting a run up from one (--replay). A recorded run is made
// deterministic from its start: its seed is fixed, and the game clock counts frames from the
// moment the run began instead of reading the wall clock.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/ReplayFile.h"
#include "app/ScriptedInput.h"
#include "core/TuningValues.h"

namespace engine {
class EventDispatcher;
}

namespace tandrelle {

// The data folder's files (and the cloud folder's, under "cloud/"), path -> contents. Large
// files, temporary files, replays and cached pictures are left out: they do not steer a game.
std::map<std::string, std::string> snapshotDataFiles(const std::string& dataFolder, const std::string& cloudFolder);
// Writes the snapshot into a folder; false when a file cannot be written.
bool restoreDataFiles(const std::map<std::string, std::string>& files, const std::string& dataFolder);

// The game clock counts whole seconds of frames run from `startUnixSeconds`.
void useFrameClock(int64_t startUnixSeconds, std::function<unsigned()> framesRun);

class GameRecorder {
public:
    // `options` as the run starts (its seed fixed); the data folder as it is before the game
    // reads it.
    GameRecorder(const AppOptions& options, const std::string& dataFolder, int64_t clockStart, std::string outputPath);

    // Keeps every touch and key the dispatcher is handed, with the frame it arrives before.
    void watch(engine::EventDispatcher& dispatcher, std::function<unsigned()> framesRun);
    void noteLifecycle(bool toBackground, unsigned framesRun);
    // The tuning the run started with, kept as the replay's data folder's tuning file, so a
    // replay plays with it without --tuning or --colour-scheme.
    void noteTuning(const TuningValues& tuning);
    // Writes the replay; false with a log line when it cannot be written.
    bool finish(unsigned framesRun, const std::string& finalState);

private:
    ReplayRecord record_;
    std::vector<ScriptedEvent> events_;
    std::string outputPath_;
};

// A run set up from a replay file: the options to run with and what the run must end as.
struct ReplayPlan {
    AppOptions options;
    std::vector<ScriptedEvent> input;
    int64_t clockStart = 0;
    std::string expectedState;
    std::string temporaryDataFolder;  // made for the replay when no --data-dir was given
    std::string error;                // why the file cannot be replayed; empty when it can
};

// Reads and checks the replay (format, build, contents) and prepares its data folder.
ReplayPlan prepareReplay(const AppOptions& given);

}  // namespace tandrelle
