/*
 * Runs the initialisation inside a function-local static, so concurrent first callers share one
 * result and a failure is not retried.
 */
#include "EnetLibrary.h"

#include <enet/enet.h>

#include <cstdlib>

namespace relay_protocol {

bool EnsureEnet() {
    static const bool ready = [] {
        if (enet_initialize() != 0) return false;
        std::atexit(enet_deinitialize);
        return true;
    }();
    return ready;
}

}  // namespace relay_protocol
