#include "engine/base/Log.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace engine {
namespace {

constexpr size_t kKeptLines = 4000;
constexpr size_t kLineBytes = 2048;

struct LogState {
    std::mutex mutex;
    std::deque<LogLine> lines;
    bool echo = true;
};

LogState& state() {
    static LogState s;
    return s;
}

}  // namespace

void Log::debug(const char* tag, const char* format, ...) {
    char buffer[kLineBytes];
    va_list args;
    va_start(args, format);
    vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    write(tag, buffer);
}

void Log::warning(const char* tag, const char* format, ...) {
    char buffer[kLineBytes];
    va_list args;
    va_start(args, format);
    vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    write(tag, buffer, 'W');
}

void Log::write(const std::string& tag, const std::string& text, char level) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.echo) std::fprintf(stderr, "%c/%s: %s\n", level, tag.c_str(), text.c_str());
    s.lines.push_back({tag, text, level});
    if (s.lines.size() > kKeptLines) s.lines.pop_front();
}

std::vector<LogLine> Log::recent() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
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

}  // namespace engine
