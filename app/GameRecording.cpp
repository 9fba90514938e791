/*
 * Captures a run as its seed, start, data files and frame-stamped input, and sets up a later run
 * from the same things. GameRecorder takes its snapshot when constructed, gathers events while
 * frames run and puts the record together in finish(). prepareReplay() goes the other way: it
 * reads the file, refuses one that does not fit, and turns the rest into options, input and a
 * filled data folder. Both kinds of run rely on useFrameClock(), which ties game time to the frame
 * count instead of the wall clock.
 */
#include "app/GameRecording.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/CommandLine.h"
#include "core/GameClock.h"
#include "core/MetaInfo.h"
#include "core/TuningFile.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/files/AtomicWrite.h"
#include "host/HostLocale.h"

namespace tandrelle {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLogTag = "app";
constexpr const char* kCloudPrefix = "cloud/";
constexpr int kFramesPerSecond = 60;

// Leaving out .replay files also keeps recordings from nesting: a window run saves its replay in
// the data folder, so each new one would otherwise contain the one before.
bool steersTheGame(const fs::path& relative) {
    const std::string name = relative.filename().string();
    const std::string first = relative.begin()->string();
    return !name.empty() && name[0] != '.' && relative.extension() != ".replay" && first != "more" &&
           name.find(".tmp") == std::string::npos;
}

std::string readWhole(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

void addFolder(const fs::path& folder, const std::string& prefix, std::map<std::string, std::string>& files) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) return;
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        const fs::path relative = fs::relative(it->path(), folder, error);
        // A size that cannot be read comes back as the largest possible number, so such a file
        // fails the limit and is skipped.
        if (!it->is_regular_file(error) || it->file_size(error) > ReplayRecord::kLargestDataFile ||
            !steersTheGame(relative))
            continue;
        // Names use forward slashes and are relative to the folder, so they can be laid out again
        // under a different one.
        files[prefix + relative.generic_string()] = readWhole(it->path());
    }
}

// The language code the host will report for --lang (or the locale when it is empty).
std::string reportedLanguage(const std::string& requested) {
    const std::vector<std::string>& codes = MetaInfo::GetInstance()->languageCodes;
    // A negative index turns into a huge size_t here, so the range check below covers it too and
    // falls back to the requested text.
    const size_t index = static_cast<size_t>(ResolveHostLocale(requested, codes).languageIndex);
    return index < codes.size() ? codes[index] : requested;
}

ScriptedEvent::Kind scriptedKind(engine::InputEvent::Kind kind) {
    switch (kind) {
        case engine::InputEvent::Kind::TOUCH_BEGAN: return ScriptedEvent::Kind::TOUCH_DOWN;
        case engine::InputEvent::Kind::TOUCH_MOVED: return ScriptedEvent::Kind::TOUCH_MOVE;
        case engine::InputEvent::Kind::TOUCH_ENDED: return ScriptedEvent::Kind::TOUCH_UP;
        case engine::InputEvent::Kind::TOUCH_CANCELLED: return ScriptedEvent::Kind::TOUCH_CANCEL;
        case engine::InputEvent::Kind::KEY_PRESSED: return ScriptedEvent::Kind::KEY_DOWN;
        case engine::InputEvent::Kind::KEY_RELEASED: return ScriptedEvent::Kind::KEY_UP;
    }
    return ScriptedEvent::Kind::KEY_DOWN;
}

// An empty file also gives an empty string, so callers must test `error`, not the text, to see
// whether reading failed.
std::string readReplayFile(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + path;
        return "";
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

std::string makeTemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "tandrelle-replay-XXXXXX").string();
    // mkdtemp replaces the XXXXXX inside the buffer itself, so afterwards `pattern` holds the real
    // folder name. Failure gives an empty string, which prepareReplay() reports.
    return ::mkdtemp(pattern.data()) ? pattern : "";
}

// Applies the recorded run to the options; an error text when the record cannot be run.
std::string applyRecord(const ReplayRecord& record, AppOptions& options) {
    CommandLineResult start = parseCommandLine(std::vector<std::string>{"--start", record.start});
    // "intro" is let through whatever the parser says of it, and becomes the default StartMode on
    // the next line.
    if (record.start != "intro" && !start.ok()) return "the recorded start \"" + record.start + "\" is not one of ours";
    options.start = record.start == "intro" ? StartMode{} : start.options.start;
    options.seed = record.seed;
    options.language = record.language;
    options.frames = record.frames;
    // The input comes from the record alone: a bot or an input file would add touches the recorded
    // run did not have. The cloud folder is cleared because its recorded files are laid out under
    // cloud/ in the data folder.
    options.autoplay = false;
    options.autoplayStrong = false;
    options.inputFile.clear();
    options.cloudDir.clear();
    options.recordFile.clear();
    return "";
}

}  // namespace

std::map<std::string, std::string> snapshotDataFiles(const std::string& dataFolder, const std::string& cloudFolder) {
    std::map<std::string, std::string> files;
    addFolder(dataFolder, "", files);
    std::error_code error;
    // A cloud folder that is the data folder's own "cloud" has already been collected above under
    // the same names. Comparing canonical paths recognises it even through links or "..".
    const bool cloudOutside = !cloudFolder.empty() &&
                              fs::weakly_canonical(cloudFolder, error) != fs::weakly_canonical(fs::path(dataFolder) / "cloud", error);
    if (cloudOutside) addFolder(cloudFolder, kCloudPrefix, files);
    return files;
}

bool restoreDataFiles(const std::map<std::string, std::string>& files, const std::string& dataFolder) {
    for (const auto& [name, contents] : files) {
        const fs::path path = fs::path(dataFolder) / name;
        std::error_code error;
        fs::create_directories(path.parent_path(), error);
        // The first failed write ends the loop, and files written before it stay in the folder. An
        // error from creating the parent folder is not checked separately, since the write then
        // fails.
        if (!engine::writeFileAtomically(path.string(), contents)) return false;
    }
    return true;
}

void useFrameClock(int64_t startUnixSeconds, std::function<unsigned()> framesRun) {
    GameClock::SetSource([startUnixSeconds, framesRun = std::move(framesRun)] {
        // Integer division gives whole seconds: frames 0 to 59 add 0, frame 60 adds 1 and frame
        // 150 adds 2. The source outlives this call, so whatever `framesRun` refers to must last
        // until another source is set.
        return startUnixSeconds + static_cast<int64_t>(framesRun() / kFramesPerSecond);
    });
}

GameRecorder::GameRecorder(const AppOptions& options, const std::string& dataFolder, int64_t clockStart,
                           std::string outputPath)
    : outputPath_(std::move(outputPath)) {
    record_.seed = options.seed.value_or(0);
    record_.language = reportedLanguage(options.language);
    record_.start = describeStart(options.start);
    record_.autoplayStrong = options.autoplayStrong;
    record_.clockStart = clockStart;
    // Read now because the game may save over these files while it runs, and a replay needs them
    // as they were at the start.
    record_.dataFiles = snapshotDataFiles(dataFolder, options.cloudDir);
}

void GameRecorder::watch(engine::EventDispatcher& dispatcher, std::function<unsigned()> framesRun) {
    // The observer holds `this`, so it must be removed from the dispatcher before the recorder is
    // destroyed; run() does so after finish().
    dispatcher.setInputObserver([this, framesRun = std::move(framesRun)](const engine::InputEvent& input) {
        ScriptedEvent event;
        event.frame = framesRun();
        event.kind = scriptedKind(input.kind);
        event.location = input.location;
        event.key = input.key;
        events_.push_back(event);
    });
}

// Replaces a tuning file the snapshot may have taken from the data folder, so the values in use
// win over the saved ones.
void GameRecorder::noteTuning(const TuningValues& tuning) { record_.dataFiles[kTuningFileName] = TuningJson(tuning); }

void GameRecorder::noteLifecycle(bool toBackground, unsigned framesRun) {
    ScriptedEvent event;
    event.frame = framesRun;
    event.kind = toBackground ? ScriptedEvent::Kind::BACKGROUND : ScriptedEvent::Kind::FOREGROUND;
    // Goes into the same list as touches and keys, which keeps their order of arrival within a
    // frame.
    events_.push_back(event);
}

bool GameRecorder::finish(unsigned framesRun, const std::string& finalState) {
    // Fingerprinting reads the whole executable: done once, at exit, not before the first frame.
    record_.build = currentBuildId();
    record_.frames = framesRun;
    record_.finalState = finalState;
    // Rebuilt from events_ on each call, so calling finish() again would not repeat lines.
    record_.input.clear();
    for (const ScriptedEvent& event : events_) record_.input += formatScriptedEvent(event) + "\n";
    std::error_code error;
    // The error is ignored on purpose of the next step: a bare file name has no parent to create,
    // and the write below decides whether finish() succeeds.
    fs::create_directories(fs::path(outputPath_).parent_path(), error);
    if (engine::writeFileAtomically(outputPath_, writeReplay(record_))) return true;
    engine::Log::write(kLogTag, "cannot write the replay " + outputPath_);
    return false;
}

// The checks come before anything is written, so a refused file leaves no data folder behind. On
// failure `error` is set and the other fields may be only partly filled.
ReplayPlan prepareReplay(const AppOptions& given) {
    ReplayPlan plan;
    plan.options = given;
    const std::string text = readReplayFile(given.replayFile, plan.error);
    if (!plan.error.empty()) return plan;
    ReplayParseResult parsed = parseReplay(text);
    if (!parsed.ok()) {
        plan.error = given.replayFile + ": " + parsed.error;
        return plan;
    }
    const ReplayRecord& record = parsed.record;
    // The same seed and input lead to the same game only when the same code runs them, so the
    // build ids must be identical.
    if (const std::string build = currentBuildId(); record.build != build) {
        plan.error = given.replayFile + " was recorded by another build (" + record.build + "; this one is " +
                     build + ")";
        return plan;
    }
    ScriptParseResult input = parseScriptedInput(record.input);
    if (!input.ok()) {
        plan.error = given.replayFile + ": the recorded input is damaged (" + input.error + ")";
        return plan;
    }
    // Checking the last event is enough because the recorder writes them in order of arrival. An
    // event may carry the final count itself, having come after the last frame: with 600 frames,
    // 600 passes and 601 is refused.
    if (!input.events.empty() && input.events.back().frame > record.frames) {
        plan.error = given.replayFile + ": the recorded input goes on after the recorded frames";
        return plan;
    }
    if (std::string problem = applyRecord(record, plan.options); !problem.empty()) {
        plan.error = given.replayFile + ": " + problem;
        return plan;
    }
    if (plan.options.dataDir.empty()) {
        // Stored in the plan before the files are laid out, so the caller can remove the folder
        // even if that step fails.
        plan.temporaryDataFolder = makeTemporaryFolder();
        plan.options.dataDir = plan.temporaryDataFolder;
    }
    // Still empty here means the temporary folder could not be made.
    if (plan.options.dataDir.empty() || !restoreDataFiles(record.dataFiles, plan.options.dataDir)) {
        plan.error = "cannot lay out the recorded data files for " + given.replayFile;
        return plan;
    }
    plan.input = std::move(input.events);
    plan.clockStart = record.clockStart;
    // launch's run() compares this text with the replay's own final state, and any difference
    // counts as a failed run.
    plan.expectedState = record.finalState;
    return plan;
}

}  // namespace tandrelle
