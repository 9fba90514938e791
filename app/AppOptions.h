#pragma once
// What the `tandrelle` command line asks for. The engine-level options act at once; the game
// options (start mode, autoplay, language, cloud folder, versus relay) are kept here for the game
// to read.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tandrelle {

// Where play starts when the intro is skipped.
struct StartMode {
    enum class Kind { INTRO, STAGE, HUNDRED, CLASSIC, VERSUS, TUNING };
    Kind kind = Kind::INTRO;
    int stage = 0;  // the stage number for STAGE; the map for VERSUS (0: a random one)

    bool operator==(const StartMode& o) const { return kind == o.kind && stage == o.stage; }
};

struct ScreenshotRequest {
    unsigned frame = 0;  // taken once this many frames have run
    std::string path;

    bool operator==(const ScreenshotRequest& o) const { return frame == o.frame && path == o.path; }
};

struct AppOptions {
    bool headless = false;
    std::optional<unsigned> frames;
    std::string screenshot;  // PNG of the last frame; empty = none
    std::vector<ScreenshotRequest> screenshotsAt;
    std::string dataDir;    // empty = the default writable folder
    std::string assetsDir;  // empty = the build's assets
    std::string cloudDir;   // empty = inside the data folder
    std::optional<uint32_t> seed;
    std::string language;  // empty = the environment's locale
    std::string country;   // the device country the host reports; empty = the locale's region
    std::string consentServer;  // the consent information page's server; empty = the page in the assets
    StartMode start;
    std::string inputFile;
    bool autoplay = false;
    // --autoplay=strong[:WIDTH[:JOBS]]: the search bot, its candidate angles per shot and the
    // copies of the game it plays at a time (0 = one per core).
    bool autoplayStrong = false;
    int strongWidth = 24;
    int strongJobs = 0;
    int autoplayContinues = 0;  // --autoplay-continues N: lost games the bot continues
    bool stopAtResult = false;  // --stop-at-result: end the run once the play scene's game has ended
    std::string recordFile;  // --record: the replay file written at exit
    std::string replayFile;  // --replay: the recorded game to play back
    std::string dumpStateFile;
    std::string promoUrl;                // the cross-promotion configuration; empty = none
    std::vector<std::string> installed;  // games the host reports installed (repeatable)
    bool promoWide = false;              // the cross-promotion's wide layout in place of the tall one
    bool mute = false;
    bool verbose = false;  // debug lines reach the terminal too
    bool stats = false;    // frame time figures printed at exit
    std::string versusServer;  // HOST:PORT of the versus relay; empty = no live opponents
    bool realtime = false;     // headless frames at 60 per second
    std::optional<int> versusSeconds;  // for tests: versus matches this long instead of the table's
    std::string tuningFile;  // --tuning: the tuning file to start with; empty = the data folder's
    int colourScheme = 0;    // --colour-scheme: block colour scheme 1 or 2; 0 = the tuning file's
    bool dev = false;        // --dev: F10 in the window opens the tuning screen
    bool help = false;
};

}  // namespace tandrelle
