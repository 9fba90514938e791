#include "app/Launch.h"

#include <SDL2/SDL.h>
#include <malloc.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "app/DataFolderLock.h"
#include "app/EngineSetup.h"
#include "app/FrameLoop.h"
#include "app/GameRecording.h"
#include "app/GameStart.h"
#include "app/MemoryFigures.h"
#include "app/OutputFiles.h"
#include "app/StateDump.h"
#include "app/StopSignals.h"
#include "app/WindowPlacementFile.h"
#include "core/AppDelegate.h"
#include "core/GameClock.h"
#include "core/MetaInfo.h"
#include "engine/audio/AudioEngine.h"
#include "engine/backend/sdl/SdlAudioBackend.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/files/AtomicWrite.h"
#include "engine/files/FileUtils.h"
#include "engine/files/FileWriterThread.h"
#include "engine/net/HttpClient.h"

namespace tandrelle {
namespace {

constexpr const char* kWindowTitle = "Tandrelle4";

int reportBadUsage(const std::string& message) {
    std::cerr << "tandrelle: " << message << "\n";
    return kExitBadUsage;
}

// The first copy's files stay as they are; a player who started the game twice from the menu sees
// why the second window does not open.
int refuseSecondCopy(const AppOptions& options, const std::string& folder) {
    const std::string message = "another copy of the game is running on the data folder " + folder;
    const int status = reportBadUsage(message);
    if (!options.headless) {
        const std::string sentence = "A" + message.substr(1) + ".";
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kWindowTitle, sentence.c_str(), nullptr);
    }
    return status;
}

// Removes a replay's temporary data folder however the run ends, refused or played.
struct TemporaryFolderRemoval {
    std::string folder;
    ~TemporaryFolderRemoval() {
        std::error_code error;
        if (!folder.empty()) std::filesystem::remove_all(folder, error);
    }
};

std::unique_ptr<engine::SdlWindow> openWindowUnlessHeadless(const AppOptions& options) {
    if (options.headless) return nullptr;
    std::unique_ptr<engine::SdlWindow> window = engine::SdlWindow::open(kWindowTitle, loadWindowPlacement());
    if (!window) engine::Log::debug("app", "running headless");
    return window;
}

void startSound(const AppOptions& options, bool windowed) {
    bool silent = options.mute || !windowed;
    if (silent) engine::Log::debug("app", options.mute ? "sound off (--mute)" : "sound off (headless)");
    engine::AudioEngine::setBackend(engine::SdlAudioBackend::create(silent));
}

constexpr const char* kLastGameReplay = "last-game.replay";

std::string finalState(const FrameLoop& loop) {
    return collectState(engine::Director::getInstance()->getRunningScene(), loop.getFramesRun()).toJson();
}

bool writeStateDump(const std::string& path, const std::string& state) {
    makeParentFolder(path);
    if (engine::writeFileAtomically(path, state)) return true;
    engine::Log::debug("app", "cannot write the state dump to %s", path.c_str());
    return false;
}

// Where this run's replay goes: --record, else the data folder for a window run (so a player's
// bug report is one file), else nowhere. A replayed run records nothing.
std::string replayOutput(const AppOptions& options, bool windowed) {
    if (!options.replayFile.empty()) return "";
    if (!options.recordFile.empty()) return options.recordFile;
    return windowed ? engine::FileUtils::getInstance()->getWritablePath() + kLastGameReplay : "";
}

// A replayed run must end as the recorded one did; false (with a line saying so) when not.
bool matchesRecording(const std::optional<ReplayPlan>& replay, const std::string& state) {
    if (!replay || replay->expectedState == state) return true;
    std::cerr << "tandrelle: the replay ended differently from the recorded game\n";
    return false;
}

// The frames, from the application's launch to the last frame. False when an output failed.
bool run(const AppOptions& options, std::vector<ScriptedEvent> input, const std::optional<ReplayPlan>& replay) {
    std::unique_ptr<engine::SdlWindow> window = openWindowUnlessHeadless(options);
    startSound(options, window != nullptr);
    if (!window && !options.frames)
        engine::Log::debug("app", "headless without --frames: running until the app ends or Ctrl-C");

    FrameLoop loop(options, std::move(input));
    std::optional<GameRecorder> recorder;
    const int64_t clockStart = replay ? replay->clockStart : GameClock::NowUnixSeconds();
    if (std::string output = replayOutput(options, window != nullptr); !output.empty()) {
        recorder.emplace(options, engine::FileUtils::getInstance()->getWritablePath(), clockStart, output);
        recorder->watch(*engine::Director::getInstance()->getEventDispatcher(), [&loop] { return loop.getFramesRun(); });
        loop.setRecorder(&*recorder);
    }
    if (recorder || replay) useFrameClock(clockStart, [&loop] { return loop.getFramesRun(); });

    AppDelegate& application = startGame(options, window != nullptr);
    if (recorder && (!options.tuningFile.empty() || options.colourScheme > 0)) recorder->noteTuning(MetaInfo::Tuning());
    if (!application.applicationDidFinishLaunching()) {
        endGame();
        return true;
    }
    if (window) {
        if (runInWindow(loop, *window, application)) saveAsOnExit();
        saveWindowPlacement(window->getPlacement());
    } else {
        runHeadless(loop);
    }

    bool outputsWritten = loop.finish();
    if (options.stats) std::cout << "stats: " << loop.getStats().summary() << "\nstats: " << memorySummary() << "\n";
    const std::string state = finalState(loop);
    if (!options.dumpStateFile.empty() && !writeStateDump(options.dumpStateFile, state)) outputsWritten = false;
    if (recorder && !recorder->finish(loop.getFramesRun(), state)) outputsWritten = false;
    if (!matchesRecording(replay, state)) outputsWritten = false;
    engine::Director::getInstance()->getEventDispatcher()->setInputObserver(nullptr);
    GameClock::UseSystemClock();
    // The HTTP worker hands answers to the director's scheduler: it stops first.
    engine::HttpClient::reset();
    engine::Director::reset();
    engine::AudioEngine::reset();
    endGame();
    return outputsWritten;
}

// Every run has a known seed, so that any run can be recorded and replayed; without --seed it
// comes from the clock, as the game's own seeding would.
uint32_t clockSeed() {
    return static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// A fixed threshold keeps every large block (decoded pictures, their uploads) in a mapping of its
// own, so its memory goes back to the system when freed; glibc's sliding threshold would move
// such blocks onto the heap after the first free, where they stay resident.
void returnLargeBlocksToTheSystem() {
    constexpr int kLargeBlockBytes = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

}  // namespace

int launch(const AppOptions& given) {
    AppOptions options = given;
    returnLargeBlocksToTheSystem();
    configureLogging(options);
    // Locked before anything is written there, a replay's laid-out files included. A replay's own
    // temporary folder is new and private, so it needs no lock.
    DataFolderLock folderLock;
    if (options.replayFile.empty() || !options.dataDir.empty()) {
        const std::string folder = dataFolderOf(options);
        if (folderLock.acquire(folder) == DataFolderLock::Outcome::HELD_BY_ANOTHER_COPY)
            return refuseSecondCopy(options, folder);
    }
    std::vector<ScriptedEvent> input;
    std::optional<ReplayPlan> replay;
    TemporaryFolderRemoval replayFolder;
    if (!options.replayFile.empty()) {
        replay = prepareReplay(options);
        replayFolder.folder = replay->temporaryDataFolder;
        if (!replay->error.empty()) return reportBadUsage("--replay: " + replay->error);
        options = replay->options;
        input = replay->input;
    } else if (!options.inputFile.empty()) {
        ScriptParseResult script = loadScriptedInput(options.inputFile);
        if (!script.ok()) return reportBadUsage("--input: " + script.error);
        input = std::move(script.events);
    }
    if (!options.seed) options.seed = clockSeed();
    if (std::string problem = configureFiles(options); !problem.empty()) return reportBadUsage(problem);
    seedRandomness(options);
    logGameOptions(options);
    watchStopSignals();

    // Saves go to the disk off the frame; the last of them is written before the process ends.
    engine::FileWriterThread::start();
    bool outputsWritten = run(options, std::move(input), replay);
    engine::FileWriterThread::stop();
    SDL_Quit();
    return outputsWritten ? kExitOk : kExitOutputFailed;
}

}  // namespace tandrelle
