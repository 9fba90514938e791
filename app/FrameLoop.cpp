/*
 * Runs the game frame by frame, either without a window or inside one. FrameLoop holds what both
 * ways share: scripted input, the bot, the frame count, statistics and screenshots. runHeadless
 * and runInWindow add pacing and, for the window, events, and call runFrame until isDone. finish
 * comes after the loop, because it counts the screenshots still waiting as failed.
 */
#include "app/FrameLoop.h"

#include <algorithm>
#include <random>
#include <thread>

#include "app/GameRecording.h"
#include "app/StatsOverlay.h"
#include "app/StopSignals.h"
#include "engine/backend/sdl/FramePacer.h"
#include "engine/backend/sdl/SdlEventPump.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/base/Log.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "game/GameScene.h"
#include "host/DesktopHostLaunch.h"
#include "tuning/TuningScene.h"

namespace tandrelle {
namespace {

constexpr int kBackgroundWaitMs = 100;

engine::Director& director() { return *engine::Director::getInstance(); }

// No running game scene counts as not ended, so --stop-at-result waits through menus. A negative
// outcome means the game is still going.
bool gameHasEnded() {
    const GameScene* scene = AutoplayBot::RunningGameScene();
    return scene && scene->GetScoreState().GameOutcome() >= 0;
}

ShotSearchSettings strongSearch(const AppOptions& options) {
    // hardware_concurrency may return 0 when the number is unknown; max turns that into one job.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return {options.strongWidth, options.strongJobs > 0 ? options.strongJobs : cores};
}

void handleWindowKeys(engine::SdlEventPump& events, engine::SdlWindow& window, StatsOverlay& overlay, bool dev) {
    for (SDL_Keycode key : events.takeWindowKeys()) {
        if (key == SDLK_F11) window.toggleFullScreen();
        if (key == SDLK_F3) overlay.toggle();
        // No scene of the game leads to the tuning screen; a developer's window has a key for it.
        if (key == SDLK_F10 && dev) director().replaceScene(TuningScene::createScene());
    }
}

}  // namespace

FrameLoop::FrameLoop(const AppOptions& options, std::vector<ScriptedEvent> input)
    : frameLimit_(options.frames),
      stopAtResult_(options.stopAtResult),
      realtime_(options.realtime),
      devKeys_(options.dev),
      finalScreenshot_(options.screenshot),
      pendingScreenshots_(options.screenshotsAt),
      input_(std::move(input)) {
    // Without --seed the bot plays differently every run, like the rest of the game.
    const uint32_t botSeed = options.seed.value_or(std::random_device{}());
    // The strong bot is tested first because --autoplay=strong sets both switches; the other way
    // round, the simple bot would always be chosen.
    if (options.autoplayStrong)
        autoplay_.emplace(botSeed, strongSearch(options));
    else if (options.autoplay)
        autoplay_.emplace(botSeed);
    if (autoplay_) autoplay_->SetContinues(options.autoplayContinues);
    // takeDueScreenshots stops at the first request that is not due, so it needs this order. The
    // stable sort keeps requests for the same frame in command line order.
    std::stable_sort(pendingScreenshots_.begin(), pendingScreenshots_.end(),
                     [](const ScreenshotRequest& a, const ScreenshotRequest& b) { return a.frame < b.frame; });
}

// Input and the bot come before mainLoop, so what they do takes effect in the same frame. Scripted
// events are matched against the frames already completed, which makes the first frame number 0
// for them.
void FrameLoop::runFrame() {
    input_.deliver(framesRun_, *director().getEventDispatcher(), engine::Application::getInstance());
    if (autoplay_) autoplay_->Update();
    director().mainLoop(director().getAnimationInterval());
    stats_.add(director().getLastUpdateSeconds(), director().getLastDrawSeconds());
    // Raised before the screenshots are checked, so a request for frame 1 is taken right after the
    // first frame.
    ++framesRun_;
    takeDueScreenshots();
}

void FrameLoop::noteLifecycle(bool toBackground) {
    if (recorder_) recorder_->noteLifecycle(toBackground, framesRun_);
}

void FrameLoop::takeDueScreenshots() {
    // A failed picture is remembered but does not stop the run, and its request is removed with
    // the others, so it is not tried again.
    auto due = pendingScreenshots_.begin();
    for (; due != pendingScreenshots_.end() && due->frame <= framesRun_; ++due)
        if (!screenshots_.take(due->path)) screenshotFailed_ = true;
    pendingScreenshots_.erase(pendingScreenshots_.begin(), due);
}

bool FrameLoop::keepsRealTime() const { return realtime_ || IsDesktopHostInLiveRoom(); }

bool FrameLoop::isDone() const {
    return director().hasEnded() || isStopRequested() || (frameLimit_ && framesRun_ >= *frameLimit_) ||
           (stopAtResult_ && gameHasEnded());
}

// Returns false if any screenshot of the whole run failed or was never reached.
bool FrameLoop::finish() {
    for (const ScreenshotRequest& missed : pendingScreenshots_) {
        engine::Log::debug("app", "no screenshot %s: the run ended after %u frames, before frame %u",
                           missed.path.c_str(), framesRun_, missed.frame);
        screenshotFailed_ = true;
    }
    pendingScreenshots_.clear();
    if (!finalScreenshot_.empty() && !screenshots_.take(finalScreenshot_)) screenshotFailed_ = true;
    return !screenshotFailed_;
}

void runHeadless(FrameLoop& loop) {
    engine::FramePacer pacer(director().getAnimationInterval());
    bool paced = false;
    while (!loop.isDone()) {
        loop.runFrame();
        const bool pace = loop.keepsRealTime();
        // Pacing can begin in the middle of a run, when a live match starts. The pacer is
        // restarted only on that change, so the time spent on unpaced frames is not held against
        // the first paced one.
        if (pace && !paced) pacer.restart();
        paced = pace;
        if (pace) pacer.waitForNextFrame();
    }
}

// True means the player closed the window; false means the loop reached its own end.
bool runInWindow(FrameLoop& loop, engine::SdlWindow& window, engine::Application& application) {
    engine::SdlEventPump events(window, application, director().getWinSize());
    engine::FramePacer pacer(director().getAnimationInterval());
    StatsOverlay overlay;
    director().setRenderer(&window.getRenderer());
    loop.takeScreenshotsWith(window.getRenderer());
    bool inBackground = false;
    while (!loop.isDone()) {
        events.pump(*director().getEventDispatcher());
        if (events.isQuitRequested()) break;
        // Compared with the last state seen, so each change is noted once and not on every pass.
        if (events.isInBackground() != inBackground) {
            inBackground = events.isInBackground();
            loop.noteLifecycle(inBackground);
        }
        handleWindowKeys(events, window, overlay, loop.hasDevKeys());
        if (events.isInBackground()) {
            // Paused, as a phone app in the background; the relay still hears from this side.
            events.waitAndPump(kBackgroundWaitMs, *director().getEventDispatcher());
            ServiceDesktopHostConnections();
            // Without this, the time spent in the background would count as frames running late.
            // No frame runs meanwhile, so the frame count stands still.
            pacer.restart();
            continue;
        }
        loop.runFrame();
        overlay.refresh(loop.getStats());
        pacer.waitForNextFrame();
    }
    // The window belongs to the caller and may go away after this returns, so the director must
    // not keep its renderer.
    director().setRenderer(nullptr);
    return events.isQuitRequested();
}

}  // namespace tandrelle
