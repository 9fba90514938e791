#pragma once
// The executable's frames. One frame is the same in a window and headless: the scripted input
// that is due, the autoplay bot's finger (--autoplay), one Director::mainLoop with the fixed frame interval, then the screenshots due
// after it. A window runs frames on a 60 per second beat and only while the app is in the
// foreground; headless runs them as fast as possible unless they must keep real time.

#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/FrameStats.h"
#include "app/Screenshots.h"
#include "app/ScriptedInput.h"
#include "game/AutoplayBot.h"

namespace engine {
class Application;
class SdlWindow;
}  // namespace engine

namespace tandrelle {

class GameRecorder;

class FrameLoop {
public:
    FrameLoop(const AppOptions& options, std::vector<ScriptedEvent> input);

    // The recorder also hears when the window sends the app to the background and back.
    void setRecorder(GameRecorder* recorder) { recorder_ = recorder; }
    void noteLifecycle(bool toBackground);
    void runFrame();
    // The frame limit is reached, the director or a stop signal asked to end, or (with
    // --stop-at-result) the play scene's game has ended.
    bool isDone() const;
    unsigned getFramesRun() const { return framesRun_; }
    const FrameStats& getStats() const { return stats_; }
    // Screenshots are drawn by the window's renderer from now on (see ScreenshotTaker).
    void takeScreenshotsWith(engine::SdlRenderer& windowRenderer) { screenshots_.drawWith(&windowRenderer); }
    // Headless frames keep real time too: --realtime, or a live versus match (whose clock and
    // reports run in real time on the other side).
    bool keepsRealTime() const;
    // Takes the last-frame screenshot and reports screenshots that were never reached. False when
    // any screenshot failed.
    bool finish();

    // --dev: F10 in the window opens the tuning screen.
    bool hasDevKeys() const { return devKeys_; }

private:
    void takeDueScreenshots();

    std::optional<unsigned> frameLimit_;
    bool stopAtResult_ = false;
    bool realtime_;
    bool devKeys_;
    std::string finalScreenshot_;
    std::vector<ScreenshotRequest> pendingScreenshots_;  // by frame
    ScriptedInputPlayer input_;
    std::optional<AutoplayBot> autoplay_;
    ScreenshotTaker screenshots_;
    GameRecorder* recorder_ = nullptr;
    FrameStats stats_;
    unsigned framesRun_ = 0;
    bool screenshotFailed_ = false;
};

void runHeadless(FrameLoop& loop);
// Runs until the loop is done or the window is closed; true when the player closed it.
bool runInWindow(FrameLoop& loop, engine::SdlWindow& window, engine::Application& application);

}  // namespace tandrelle
