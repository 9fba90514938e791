#pragma once
// Writing generated files under the output folder (parent folders are created as needed).

#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/raster/Canvas.h"

namespace assetgen {

// False, with a log line, when the file cannot be written.
bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes);
bool writeTextFile(const std::string& path, const std::string& text);
// Encoded as lossless WebP or as PNG, chosen by the path's extension.
bool writePicture(const std::string& path, const Canvas& picture);
// outDir + "/" + relative.
std::string joinPath(const std::string& outDir, const std::string& relative);

}  // namespace assetgen
