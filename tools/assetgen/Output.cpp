/*
 * Turns text and pictures into bytes and passes them all to writeFile, which creates the parent
 * folders and replaces the file's old content.
 */
#include "tools/assetgen/Output.h"

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"

namespace assetgen {
namespace {

constexpr const char* kTag = "assetgen";

bool endsWith(const std::string& text, const std::string& suffix) {
    // The size check comes first because the subtraction would wrap around for a text shorter than
    // the suffix.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::error_code error;
    std::filesystem::path target(path);
    // The error_code form reports a failure without throwing. It is not examined here: if the
    // folder is missing, the stream fails to open and the check below catches it.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        engine::Log::debug(kTag, "cannot write %s", path.c_str());
        return false;
    }
    return true;
}

bool writeTextFile(const std::string& path, const std::string& text) {
    return writeFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

bool writePicture(const std::string& path, const Canvas& picture) {
    engine::Image image = picture.toImage();
    std::vector<uint8_t> bytes;
    // Only a lower-case ".png" ending selects PNG; every other path is encoded as WebP.
    bool encoded = endsWith(path, ".png") ? image.encodePng(bytes) : image.encodeWebp(bytes);
    if (!encoded) {
        engine::Log::debug(kTag, "cannot encode %s (%dx%d)", path.c_str(), image.width, image.height);
        return false;
    }
    return writeFile(path, bytes);
}

std::string joinPath(const std::string& outDir, const std::string& relative) {
    // An empty outDir leaves the path relative, where a leading "/" would point it at the root.
    return outDir.empty() ? relative : outDir + "/" + relative;
}

}  // namespace assetgen
