// Stage map files: a map read is either refused or has balls and a code per cell that a block
// code can hold.

#include <cstdlib>

#include "FuzzSupport.h"
#include "persistence/FileManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz_support::Input input;
    fuzz_support::WriteFile(fuzz_support::AssetDir(), "mapData/mapData_N1.txt", data, size);
    const std::unique_ptr<MapFileData> map = FileManager::GetInstance()->ReadMapFile(0, 1);
    if (!map) return 0;
    if (map->ballCount <= 0) std::abort();
    for (int32_t code : map->blockCodes)
        if (code < 0) std::abort();
    return 0;
}
