/*
 * Funnels each log call into writeAt, which holds one mutex while it may print the line to stderr
 * and then appends it to a capped queue. The printf-style calls gather their arguments into a
 * va_list and share writeFormatted; write hands over its text as it is, so a percent sign in it
 * has no special meaning. The readers and setters lock the same mutex, so they see whole lines and
 * settings. parseLevel is separate and touches no shared state.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <deque>
#include <mutex>
#include <utility>

namespace engine {
namespace {

constexpr size_t kKeptLines = 4000;

struct LogState {
    std::mutex mutex;
    std::deque<LogLine> lines;
    bool echo = true;
    LogLevel terminalLevel = LogLevel::WARNING;
};

LogState& state() {
    // Built on the first call, so logging already works while the static objects of other source
    // files are being constructed.
    static LogState s;
    return s;
}

void writeAt(LogLevel level, const std::string& tag, const std::string& text) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // Compares by declaration order, DEBUG < WARNING < ERROR. With the default level a DEBUG line
    // is stored but not printed.
    if (s.echo && level >= s.terminalLevel) {
        // Indexed by the enum's numeric value, so a new level needs its letter at the matching
        // position.
        static constexpr char kLetters[] = {'D', 'W', 'E'};
        std::fprintf(stderr, "%c/%s: %s\n", kLetters[static_cast<int>(level)], tag.c_str(), text.c_str());
    }
    s.lines.push_back({tag, text, level});
    // Each call adds one line, so dropping one is enough: the 4001st line pushes out the oldest.
    if (s.lines.size() > kKeptLines) s.lines.pop_front();
}

void writeFormatted(LogLevel level, const char* tag, const char* format, va_list args) {
    char buffer[2048];
    // Longer text is cut to 2047 characters plus the terminator.
    vsnprintf(buffer, sizeof buffer, format, args);
    writeAt(level, tag, buffer);
}

}  // namespace

void Log::debug(const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    writeFormatted(LogLevel::DEBUG, tag, format, args);
    va_end(args);
}

void Log::warning(const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    writeFormatted(LogLevel::WARNING, tag, format, args);
    va_end(args);
}

void Log::error(const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    writeFormatted(LogLevel::ERROR, tag, format, args);
    va_end(args);
}

void Log::write(const std::string& tag, const std::string& text) { writeAt(LogLevel::DEBUG, tag, text); }

std::vector<LogLine> Log::recent() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // The copy is made under the lock, so the caller can walk the result while other threads keep
    // logging.
    return {s.lines.begin(), s.lines.end()};
}

bool Log::contains(const std::string& textPart) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    for (const LogLine& line : s.lines)
        if (line.text.find(textPart) != std::string::npos) return true;
    return false;
}

void Log::clearRecent() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.lines.clear();
}

void Log::setEcho(bool echo) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

void Log::setTerminalLevel(LogLevel level) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.terminalLevel = level;
}

// Matches the exact lower-case names; level is left untouched when the result is false.
bool Log::parseLevel(const std::string& name, LogLevel& level) {
    static const std::pair<const char*, LogLevel> kNames[] = {
        {"debug", LogLevel::DEBUG}, {"warning", LogLevel::WARNING}, {"error", LogLevel::ERROR}};
    for (const auto& [levelName, value] : kNames) {
        if (name == levelName) {
            level = value;
            return true;
        }
    }
    return false;
}

}  // namespace engine
