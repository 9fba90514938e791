#include "engine/base/Contract.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "engine/base/Log.h"

namespace engine::contract {

namespace {
#ifdef TANDRELLE_CHECKED_BUILD
std::atomic<bool> fatal{true};
#else
std::atomic<bool> fatal{false};
#endif
}  // namespace

void SetFatal(bool isFatal) { fatal = isFatal; }
bool IsFatal() { return fatal; }

void Broken(const char* condition, const char* file, int line) {
    Log::error("contract", "broken at %s:%d: %s", file, line, condition);
    if (!fatal) return;
    // Tests keep the log quiet; the reason for the stop goes to the terminal whatever the log does.
    std::fprintf(stderr, "broken contract at %s:%d: %s\n", file, line, condition);
    std::abort();
}

}  // namespace engine::contract
