// Versus ghost files: a player's recorded game on one map, replayed later as an opponent.

#include <rapidjson/document.h>

#include "engine/files/FileUtils.h"
#include "persistence/FileManager.h"
#include "persistence/JsonFileSupport.h"

namespace {
constexpr size_t kGhostReadBytes = 65535;  // a recorded game is a few hundred numbers
}

std::vector<int> FileManager::ReadGhostFile(int number) const {
    const std::string path = GhostFilePath(number);
    const std::optional<std::string> text = engine::readFilePrefix(path, kGhostReadBytes);
    if (!text) return {};
    rapidjson::Document document;
    json_file::Parse(document, *text, path);
    return json_file::FindIntArray(document, "ghostList").value_or(std::vector<int>{});
}

bool FileManager::WriteGhostFile(int number, const std::vector<int>& ghostList) const {
    rapidjson::Document document(rapidjson::kObjectType);
    auto& allocator = document.GetAllocator();
    rapidjson::Value list(rapidjson::kArrayType);
    for (int value : ghostList) list.PushBack(value, allocator);
    document.AddMember("ghostList", list, allocator);
    return engine::FileUtils::getInstance()->writeStringToFile(json_file::ToCompactString(document),
                                                               GhostFilePath(number));
}
