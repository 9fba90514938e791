// The save file "userInfo.json" as read at start-up: the damaged-file path, the backup and the
// record's conversion; the record read must serialise back to text that reads the same.

#include <cstdlib>

#include "FuzzSupport.h"
#include "persistence/FileManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz_support::Input input;
    fuzz_support::ClearDataDir();
    fuzz_support::WriteFile(fuzz_support::DataDir(), "userInfo.json", data, size);
    FileManager* files = FileManager::GetInstance();
    const std::unique_ptr<UserInfo> user = files->ReadUserFile();
    if (!user) std::abort();  // the file existed
    if (!(*files->ParseUserFile_ToInfo(files->ParseUserFile_ToStr(*user)) == *user)) std::abort();
    files->IsWholeUserRecord(std::string(fuzz_support::Bytes(data, size)), nullptr);
    return 0;
}
