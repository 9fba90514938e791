/*
 * Builds the temporary folder tree the fuzz targets work in and points the engine's file lookup at
 * it. The three path strings are shared by the whole process and stay empty until SetUpFolders has
 * run, which constructing an Input ensures.
 */
#include "FuzzSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace fuzz_support {
namespace {

std::string root;
std::string assetDir;
std::string dataDir;

}  // namespace

void SetUpFolders() {
    // A non-empty root marks the setup as done, so later inputs return here.
    if (!root.empty()) return;
    char pattern[] = "/tmp/tandrelle-fuzz-XXXXXX";
    // mkdtemp replaces the X's in the pattern itself, so on success the array holds the new
    // folder's path.
    root = ::mkdtemp(pattern) ? pattern : "/tmp/tandrelle-fuzz";
    assetDir = root + "/assets/";
    dataDir = root + "/data/";
    std::filesystem::create_directories(assetDir);
    std::filesystem::create_directories(dataDir);
    std::atexit([] {
        std::error_code error;
        std::filesystem::remove_all(root, error);
    });
    engine::Log::setEcho(false);
    engine::FileUtils::getInstance()->setSearchPaths({assetDir});
    engine::FileUtils::getInstance()->setWritablePath(dataDir);
}

Input::~Input() { engine::Log::clearRecent(); }

const std::string& AssetDir() { return assetDir; }

const std::string& DataDir() { return dataDir; }

void WriteFile(const std::string& folder, const std::string& name, const uint8_t* data, size_t size) {
    const std::filesystem::path path = folder + name;
    // A name may include a sub-folder, as "mapData/hardBlockList.txt" does, and opening the stream
    // would not create it.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
}

void ClearDataDir() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir, error))
        std::filesystem::remove_all(entry.path(), error);
}

}  // namespace fuzz_support
