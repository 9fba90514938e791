// The hard-block list "mapData/hardBlockList.txt".

#include <cmath>
#include <cstdlib>

#include "FuzzSupport.h"
#include "persistence/FileManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz_support::Input input;
    fuzz_support::WriteFile(fuzz_support::AssetDir(), "mapData/hardBlockList.txt", data, size);
    const std::unique_ptr<BlockHardFileData> list = FileManager::GetInstance()->ReadBlockHardFile();
    // A value can be read as a number and still be infinite or NaN, which would spread through
    // later arithmetic. One such field aborts the run, which the fuzzer reports as a crash.
    for (const auto& layout : list->blockHardList)
        for (const HardBlockEntry& entry : layout)
            if (!std::isfinite(entry.row) || !std::isfinite(entry.column) || !std::isfinite(entry.kind)) std::abort();
    return 0;
}
