// The device settings file "hardwareInfo.json" as read at start-up.

#include <cstdlib>

#include "FuzzSupport.h"
#include "persistence/FileManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz_support::Input input;
    fuzz_support::ClearDataDir();
    fuzz_support::WriteFile(fuzz_support::DataDir(), "hardwareInfo.json", data, size);
    bool lackedAgree = false;
    if (!FileManager::GetInstance()->ReadHardFile(&lackedAgree)) std::abort();  // the file existed
    return 0;
}
