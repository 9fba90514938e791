#include "SecureRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace relay {

void FillSecureRandom(void* bytes, size_t size) {
    auto* at = static_cast<unsigned char*>(bytes);
    while (size > 0) {
        const ssize_t got = getrandom(at, size, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            std::fprintf(stderr, "tandrelle-relay: no secure random bytes from the system\n");
            std::abort();
        }
        at += got;
        size -= static_cast<size_t>(got);
    }
}

}  // namespace relay
