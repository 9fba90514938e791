#include "engine/files/AtomicWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr const char* kTag = "FileUtils";
constexpr int kTemporaryNameAttempts = 100;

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
        temporaryPath = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(temporaryCounter++);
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

}  // namespace

bool writeFileAtomically(const std::string& path, const void* data, size_t size) {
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

}  // namespace engine
