/*
 * Keeps one process-wide list of reset functions in the order they were registered and runs them
 * from the back.
 */
#include "common/SingletonResets.h"

#include <algorithm>
#include <vector>

namespace singleton_resets {

namespace {
std::vector<Reset>& Registered() {
    static std::vector<Reset> resets;
    return resets;
}
}  // namespace

void Register(Reset reset) {
    std::vector<Reset>& resets = Registered();
    if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
}

void Forget(Reset reset) {
    std::vector<Reset>& resets = Registered();
    resets.erase(std::remove(resets.begin(), resets.end(), reset), resets.end());
}

void ResetAll() {
    std::vector<Reset>& resets = Registered();
    while (!resets.empty()) {
        const Reset reset = resets.back();
        // Forgotten before the call, so a reset that registers itself again is appended and run by
        // a later pass; the loop ends only when nothing registers any more.
        Forget(reset);
        reset();
    }
}

}  // namespace singleton_resets
