#pragma once
// Debug log with a tag, standing in for the phone platform's log. Lines go to stderr as
// "D/<tag>: <text>" ("W/" for warnings: lost or damaged data the player may notice) and are also kept in a bounded in-memory list so tests can assert
// on the diagnostic lines the game writes.

#include <cstdarg>
#include <string>
#include <vector>

namespace engine {

struct LogLine {
    std::string tag;
    std::string text;
    char level = 'D';  // 'D' debug, 'W' warning
};

class Log {
public:
    // printf-style formatting.
    static void debug(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
    static void warning(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
    static void write(const std::string& tag, const std::string& text, char level = 'D');

    // Recent lines, oldest first (at most a few thousand are kept).
    static std::vector<LogLine> recent();
    static bool contains(const std::string& textPart);
    static void clearRecent();
    // Quiet mode keeps recording lines but stops echoing them to stderr.
    static void setEcho(bool echo);
};

}  // namespace engine
