// Versus ghost files "mapData_G<n>.txt" in the writable directory.

#include "FuzzSupport.h"
#include "persistence/FileManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz_support::Input input;
    fuzz_support::WriteFile(fuzz_support::DataDir(), "mapData_G7.txt", data, size);
    FileManager::GetInstance()->ReadGhostFile(7);
    return 0;
}
