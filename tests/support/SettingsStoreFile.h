#pragma once
// Removes the settings store (UserDefault.xml) and its backup from a data folder, so the next
// read starts from nothing: the backup alone would otherwise be read in the file's place.

#include <filesystem>
#include <string>

#include "engine/files/GuardedFile.h"
#include "engine/files/UserDefault.h"

namespace test_support {

inline void RemoveSettingsStore(const std::string& dataDir) {
    const std::string path = dataDir + engine::UserDefault::FILE_NAME;
    std::filesystem::remove(path);
    std::filesystem::remove(engine::guarded_file::BackupPath(path));
}

}  // namespace test_support
