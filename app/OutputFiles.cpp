#include "app/OutputFiles.h"

#include <filesystem>
#include <system_error>

namespace tandrelle {

void makeParentFolder(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ignored;  // a folder that cannot be made shows up as a failed write
    if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
}

}  // namespace tandrelle
