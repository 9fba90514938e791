#pragma once
// A recorded game: everything that makes a run of the same build play out the same way again.
// The game is deterministic given its seed, language, start, the player's files at the start and
// the input of every frame, so that is what the file keeps, with the frame count and the state
// dump the run ended with. JSON; "format" is the version of this layout.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace tandrelle {

struct ReplayRecord {
    static constexpr int kFormat = 1;
    // What a recording can hold: data files up to 1 MiB each (larger ones are not recorded), a
    // day of play at 60 frames a second, and a clock between 1970 and the year 9999, so the
    // frame clock's arithmetic stays far inside 64 bits.
    static constexpr size_t kLargestDataFile = 1 << 20;
    static constexpr unsigned kMostFrames = 24 * 60 * 60 * 60;
    static constexpr int64_t kLatestClockStart = 253402300799;

    std::string build;       // the executable's own fingerprint (see currentBuildId)
    uint32_t seed = 0;
    std::string language;    // the code the host reported ("ko", "en" ...)
    std::string start;       // the --start value ("stage:5", "classic" ...), "intro" when none
    bool autoplayStrong = false;  // unused by the replay itself; says who played
    int64_t clockStart = 0;  // Unix seconds of the game clock at the first frame
    std::map<std::string, std::string> dataFiles;  // path inside the data folder -> contents
    std::string input;       // scripted-input lines, one event a line
    unsigned frames = 0;
    std::string finalState;  // the state dump at the end of the run
};

// A fingerprint of the running executable (a 64-bit FNV-1a hash of its bytes, in hex), so a
// replay made by another build is recognised. "unknown" when the file cannot be read.
std::string currentBuildId();

std::string writeReplay(const ReplayRecord& record);
// Empty `error` when the text is a whole replay of this format.
struct ReplayParseResult {
    ReplayRecord record;
    std::string error;
    bool ok() const { return error.empty(); }
};
ReplayParseResult parseReplay(const std::string& text);

}  // namespace tandrelle
