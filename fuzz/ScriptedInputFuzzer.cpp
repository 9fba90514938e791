// Scripted-input files (--input): parsed events come in frame order.

#include <cstdlib>

#include "FuzzSupport.h"
#include "app/ScriptedInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz_support::Input input;
    const tandrelle::ScriptParseResult result = tandrelle::parseScriptedInput(fuzz_support::Bytes(data, size));
    // Starts at the second event, so none or one passes. Equal frames are allowed: 3, 3, 5 passes,
    // while 3, 5, 4 aborts.
    for (size_t i = 1; i < result.events.size(); ++i)
        if (result.events[i].frame < result.events[i - 1].frame) std::abort();
    return 0;
}
