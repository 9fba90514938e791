/*
 * Resolves the name to a full path before reading, and reports an empty file as a failure too.
 */
#include "engine/render/AssetBytes.h"

#include "engine/files/FileUtils.h"

namespace engine {

bool readAssetBytes(const std::string& name, std::vector<uint8_t>& out) {
    FileUtils* files = FileUtils::getInstance();
    std::string path = files->fullPathForFilename(name);
    if (path.empty()) return false;
    out = files->getDataFromFile(path);
    return !out.empty();
}

}  // namespace engine
