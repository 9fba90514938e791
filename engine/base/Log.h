#pragma once
// Log with a tag, standing in for the phone platform's log. Lines at or above the terminal level
// (warnings by default) go to stderr as "D/<tag>: <text>", "W/<tag>: <text>" or
// "E/<tag>: <text>"; every line, whatever its level, is also kept in a bounded in-memory list so
// tests can assert on the diagnostic lines the game writes.

#include <cstdarg>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { DEBUG, WARNING, ERROR };

struct LogLine {
    std::string tag;
    std::string text;
    LogLevel level = LogLevel::DEBUG;
};

class Log {
public:
    // printf-style formatting.
    static void debug(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
    static void write(const std::string& tag, const std::string& text);
    // Something went wrong and the game carries on with a safe default (printf-style).
    static void warning(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Something the player loses by, such as a file that could not be written (printf-style).
    static void error(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Recent lines, oldest first (at most a few thousand are kept).
    static std::vector<LogLine> recent();
    static bool contains(const std::string& textPart);
    static void clearRecent();
    // Quiet mode keeps recording lines but stops echoing them to stderr.
    static void setEcho(bool echo);
    // The lowest level echoed to stderr.
    static void setTerminalLevel(LogLevel level);
    // "debug", "warning" or "error" (as in TANDRELLE_LOG); false for anything else.
    static bool parseLevel(const std::string& name, LogLevel& level);
};

}  // namespace engine
