#include "engine/files/AtomicWrite.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <regex>

#include "engine/base/Log.h"
#include "engine/files/FileWriterThread.h"

namespace engine {
namespace {

constexpr const char* kTag = "FileUtils";
constexpr int kTemporaryNameAttempts = 100;
constexpr const char* kTemporaryMark = ".tmp";  // then the writer's process id, '-' and a counter

std::atomic<unsigned> temporaryCounter{0};

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A new file beside `path`, named after it, the process and a counter so that concurrent
// writers never share one. The open mode lets the umask decide the permissions, as for any file.
int createTemporaryFile(const std::string& path, std::string& temporaryPath) {
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        temporaryPath = path + kTemporaryMark + std::to_string(::getpid()) + "-" + std::to_string(temporaryCounter++);
        int fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Makes the rename itself durable; a failure here leaves a complete file either way.
void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool reportFailure(const std::string& path, const char* step, int error) {
    Log::error(kTag, "cannot write %s: %s failed: %s", path.c_str(), step, std::strerror(error));
    return false;
}

bool& writesDiscarded() {
    static bool discarded = false;
    return discarded;
}

// The writer's process id when the name is one of our temporary files.
std::optional<long> writerOfTemporaryName(const std::string& name) {
    static const std::regex pattern(R"(.+\.tmp([0-9]{1,9})-[0-9]+)");
    std::smatch match;
    if (!std::regex_match(name, match, pattern)) return std::nullopt;
    return std::stol(match[1].str());
}

bool processIsGone(long pid) { return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

}  // namespace

void setWritesDiscarded(bool discarded) { writesDiscarded() = discarded; }

bool writeFileAtomically(const std::string& path, const void* data, size_t size) {
    if (writesDiscarded()) return true;
    if (path.empty()) return reportFailure(path, "naming the file", ENOENT);
    std::string temporaryPath;
    int fd = createTemporaryFile(path, temporaryPath);
    if (fd < 0) return reportFailure(path, "creating a temporary file", errno);

    // The first step that failed, with its errno. After a failure only the close still runs.
    const char* failedStep = nullptr;
    int error = 0;
    auto check = [&](bool ok, const char* step) {
        if (ok || failedStep) return;
        failedStep = step;
        error = errno;
    };
    check(writeAll(fd, static_cast<const char*>(data), size), "writing");
    check(failedStep || ::fsync(fd) == 0, "flushing");
    check(::close(fd) == 0, "closing");
    check(failedStep || ::rename(temporaryPath.c_str(), path.c_str()) == 0, "renaming the temporary file");
    if (failedStep) {
        ::unlink(temporaryPath.c_str());
        return reportFailure(path, failedStep, error);
    }
    syncFolder(folderOf(path));
    return true;
}

bool writeFileAtomically(const std::string& path, std::string_view contents) {
    return writeFileAtomically(path, contents.data(), contents.size());
}

bool queueFileWrite(const std::string& path, std::string contents) {
    if (writesDiscarded()) return true;
    return FileWriterThread::queue(
        path, [path, contents = std::move(contents)] { return writeFileAtomically(path, contents); });
}

int removeStaleTemporaryFiles(const std::string& folder) {
    int removed = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::optional<long> writer = writerOfTemporaryName(entry.path().filename().string());
        if (!writer || !processIsGone(*writer) || !std::filesystem::remove(entry.path(), error)) continue;
        ++removed;
    }
    if (removed > 0) Log::debug(kTag, "removed %d temporary files left by an interrupted write", removed);
    return removed;
}

}  // namespace engine
