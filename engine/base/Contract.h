#pragma once
// The project's assert. A broken contract (a caller breaking a function's stated rule; never bad
// outside data, which is logged and defaulted) is logged as an error in every build, and stops the
// program in the test executables and in checked builds, so that the fault shows where it happens.
// Write it ahead of the safe return that keeps a shipped game running:
//
//     TANDRELLE_ASSERT(status != nullptr);
//     if (!status) return -1;

namespace engine::contract {

// Whether a broken contract stops the program: off in a normal build, on in a checked one; the
// test executables turn it on.
void SetFatal(bool fatal);
bool IsFatal();

// Logs the broken condition with its place, then aborts when contracts are fatal.
[[gnu::cold]] void Broken(const char* condition, const char* file, int line);

}  // namespace engine::contract

#define TANDRELLE_ASSERT(condition) \
    ((condition) ? static_cast<void>(0) : ::engine::contract::Broken(#condition, __FILE__, __LINE__))
