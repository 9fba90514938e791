/*
 * Calls getrandom repeatedly until the buffer is full, since one call may deliver fewer bytes.
 */
#include "SecureRandom.h"

#include <sys/random.h>

#include <cerrno>

namespace relay {

bool FillSecureRandom(uint8_t* bytes, size_t size) {
    size_t filled = 0;
    while (filled < size) {
        const ssize_t got = getrandom(bytes + filled, size - filled, 0);
        if (got < 0 && errno == EINTR) continue;
        // Zero counts as failure too; otherwise the loop could spin without progress.
        if (got <= 0) return false;
        filled += static_cast<size_t>(got);
    }
    return true;
}

}  // namespace relay
