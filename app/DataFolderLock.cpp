#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace tandrelle {

DataFolderLock::~DataFolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

DataFolderLock::Outcome DataFolderLock::acquire(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The folder itself is locked, not a file in it, so the lock adds nothing to the player's files.
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return Outcome::NOT_A_FOLDER;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const bool taken = errno == EWOULDBLOCK;
        ::close(descriptor);
        // A file system without locks cannot tell two copies apart; the game runs as it did before.
        return taken ? Outcome::HELD_BY_ANOTHER_COPY : Outcome::HELD;
    }
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = descriptor;
    return Outcome::HELD;
}

}  // namespace tandrelle
