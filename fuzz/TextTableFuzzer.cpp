// The text table "GameData/text.json", read for one language.

#include "FuzzSupport.h"
#include "persistence/FileManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz_support::Input input;
    fuzz_support::WriteFile(fuzz_support::AssetDir(), "GameData/text.json", data, size);
    FileManager::GetInstance()->ReadText("en");
    return 0;
}
