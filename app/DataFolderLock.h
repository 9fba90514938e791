#pragma once
// One game per data folder. Two copies on one folder would each write their own idea of the
// player's progress over the other's, so the first copy holds an advisory lock on the folder for
// its whole life and a second one is refused before it touches anything there. The kernel drops
// the lock when its process ends in any way, so a killed game never blocks the next start.

#include <string>

namespace tandrelle {

class DataFolderLock {
public:
    enum class Outcome { HELD, HELD_BY_ANOTHER_COPY, NOT_A_FOLDER };

    DataFolderLock() = default;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    // Creates the folder when it is missing and locks it without waiting. The descriptor is not
    // inherited by programs the game starts (a browser), only by its own forked copies.
    Outcome acquire(const std::string& folder);

private:
    int descriptor_ = -1;
};

}  // namespace tandrelle
