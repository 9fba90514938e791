#include "app/FrameLoop.h"

#include <algorithm>
#include <random>

#include "app/StopSignals.h"
#include "engine/backend/sdl/FramePacer.h"
#include "engine/backend/sdl/SdlEventPump.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "host/DesktopHostLaunch.h"

namespace tandrelle {
namespace {

constexpr int kBackgroundWaitMs = 100;

engine::Director& director() { return *engine::Director::getInstance(); }

}  // namespace

FrameLoop::FrameLoop(const AppOptions& options, std::vector<ScriptedEvent> input)
    : frameLimit_(options.frames),
      realtime_(options.realtime),
      finalScreenshot_(options.screenshot),
      pendingScreenshots_(options.screenshotsAt),
      input_(std::move(input)) {
    // Without --seed the bot plays differently every run, like the rest of the game.
    if (options.autoplay) autoplay_.emplace(options.seed.value_or(std::random_device{}()));
    std::stable_sort(pendingScreenshots_.begin(), pendingScreenshots_.end(),
                     [](const ScreenshotRequest& a, const ScreenshotRequest& b) { return a.frame < b.frame; });
}

void FrameLoop::runFrame() {
    input_.deliver(framesRun_, *director().getEventDispatcher());
    if (autoplay_) autoplay_->Update();
    director().mainLoop(director().getAnimationInterval());
    ++framesRun_;
    takeDueScreenshots();
}

void FrameLoop::takeDueScreenshots() {
    auto due = pendingScreenshots_.begin();
    for (; due != pendingScreenshots_.end() && due->frame <= framesRun_; ++due)
        if (!screenshots_.take(due->path)) screenshotFailed_ = true;
    pendingScreenshots_.erase(pendingScreenshots_.begin(), due);
}

bool FrameLoop::keepsRealTime() const { return realtime_ || IsDesktopHostInLiveRoom(); }

bool FrameLoop::isDone() const {
    return director().hasEnded() || isStopRequested() || (frameLimit_ && framesRun_ >= *frameLimit_);
}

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
        if (pace && !paced) pacer.restart();
        paced = pace;
        if (pace) pacer.waitForNextFrame();
    }
}

void runInWindow(FrameLoop& loop, engine::SdlWindow& window, engine::Application& application) {
    engine::SdlEventPump events(window, application, director().getWinSize());
    engine::FramePacer pacer(director().getAnimationInterval());
    director().setRenderer(&window.getRenderer());
    while (!loop.isDone()) {
        events.pump(*director().getEventDispatcher());
        if (events.isQuitRequested()) break;
        if (events.isInBackground()) {
            events.waitAndPump(kBackgroundWaitMs, *director().getEventDispatcher());
            pacer.restart();
            continue;
        }
        loop.runFrame();
        pacer.waitForNextFrame();
    }
    director().setRenderer(nullptr);
}

}  // namespace tandrelle
