/*
 * Puts together the full paths of the files kept in the writable directory.
 */
#include "persistence/FileManager.h"

#include "common/MyUtil.h"
#include "engine/files/FileUtils.h"

namespace {

// Joins without a separator, so the directory text must already end in one.
std::string WritablePath(const std::string& name) {
    return engine::FileUtils::getInstance()->getWritablePath() + name;
}

}  // namespace

std::string FileManager::UserFilePath() { return WritablePath("userInfo.json"); }

std::string FileManager::HardFilePath() { return WritablePath("hardwareInfo.json"); }

std::string FileManager::UUIDFilePath() { return WritablePath("UUID"); }

// Number 3 gives "mapData_G3.txt".
std::string FileManager::GhostFilePath(int number) {
    return WritablePath("mapData_G" + MyUtil::IntToString(number) + ".txt");
}
