// The device identifier file "UUID": whatever it holds, what the game keeps is an identifier of
// 12 hexadecimal digits or nothing.

#include <cctype>
#include <cstdlib>

#include "FuzzSupport.h"
#include "persistence/FileManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz_support::Input input;
    fuzz_support::WriteFile(fuzz_support::DataDir(), "UUID", data, size);
    const std::string uuid = FileManager::GetInstance()->ReadUUID();
    if (!uuid.empty() && uuid.size() != 12) std::abort();
    for (unsigned char c : uuid)
        if (!std::isxdigit(c)) std::abort();
    return 0;
}
