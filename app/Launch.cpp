#include "app/Launch.h"

#include <SDL2/SDL.h>
#include <malloc.h>

#include <iostream>
#include <memory>

#include "app/EngineSetup.h"
#include "app/FrameLoop.h"
#include "app/GameStart.h"
#include "app/MemoryFigures.h"
#include "app/OutputFiles.h"
#include "app/StateDump.h"
#include "app/StopSignals.h"
#include "app/WindowPlacementFile.h"
#include "core/AppDelegate.h"
#include "engine/audio/AudioEngine.h"
#include "engine/backend/sdl/SdlAudioBackend.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"

namespace tandrelle {
namespace {

constexpr const char* kWindowTitle = "Tandrelle4";

int reportBadUsage(const std::string& message) {
    std::cerr << "tandrelle: " << message << "\n";
    return kExitBadUsage;
}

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

bool writeStateDump(const std::string& path, unsigned framesRun) {
    makeParentFolder(path);
    return collectState(engine::Director::getInstance()->getRunningScene(), framesRun).writeTo(path);
}

// The frames, from the application's launch to the last frame. False when an output failed.
bool run(const AppOptions& options, std::vector<ScriptedEvent> input) {
    std::unique_ptr<engine::SdlWindow> window = openWindowUnlessHeadless(options);
    startSound(options, window != nullptr);
    if (!window && !options.frames)
        engine::Log::debug("app", "headless without --frames: running until the app ends or Ctrl-C");

    AppDelegate& application = startGame(options);
    if (!application.applicationDidFinishLaunching()) {
        endGame();
        return true;
    }
    FrameLoop loop(options, std::move(input));
    if (window) {
        if (runInWindow(loop, *window, application)) saveAsOnExit();
        saveWindowPlacement(window->getPlacement());
    } else {
        runHeadless(loop);
    }

    bool outputsWritten = loop.finish();
    if (options.stats) std::cout << "stats: " << loop.getStats().summary() << "\nstats: " << memorySummary() << "\n";
    if (!options.dumpStateFile.empty() && !writeStateDump(options.dumpStateFile, loop.getFramesRun()))
        outputsWritten = false;
    engine::Director::reset();
    engine::AudioEngine::reset();
    endGame();
    return outputsWritten;
}

// A fixed threshold keeps every large block (decoded pictures, their uploads) in a mapping of its
// own, so its memory goes back to the system when freed; glibc's sliding threshold would move
// such blocks onto the heap after the first free, where they stay resident.
void returnLargeBlocksToTheSystem() {
    constexpr int kLargeBlockBytes = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

}  // namespace

int launch(const AppOptions& options) {
    returnLargeBlocksToTheSystem();
    configureLogging(options);
    std::vector<ScriptedEvent> input;
    if (!options.inputFile.empty()) {
        ScriptParseResult script = loadScriptedInput(options.inputFile);
        if (!script.ok()) return reportBadUsage("--input: " + script.error);
        input = std::move(script.events);
    }
    if (std::string problem = configureFiles(options); !problem.empty()) return reportBadUsage(problem);
    seedRandomness(options);
    logGameOptions(options);
    watchStopSignals();

    bool outputsWritten = run(options, std::move(input));
    SDL_Quit();
    return outputsWritten ? kExitOk : kExitOutputFailed;
}

}  // namespace tandrelle
