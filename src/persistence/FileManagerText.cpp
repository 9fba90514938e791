// The localised text table "GameData/text.json": one array of strings per language code.

#include <rapidjson/document.h>

#include <string_view>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "persistence/FileManager.h"
#include "persistence/JsonFileSupport.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The JSON object of the file: the byte-order mark and anything after the last '}' dropped.
std::string TextTableJson(std::string text) {
    const size_t lastBrace = text.rfind('}');
    text.resize(lastBrace == std::string::npos ? 0 : lastBrace + 1);
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    return text;
}

}  // namespace

const char* const FileManager::kTextFile = "GameData/text.json";

std::vector<std::string> FileManager::ReadText(const std::string& languageCode) const {
    const std::string json = TextTableJson(engine::FileUtils::getInstance()->getStringFromFile(kTextFile));
    if (json.empty()) return {};
    rapidjson::Document table;
    json_file::Parse(table, json, kTextFile);

    const rapidjson::Value* texts = json_file::FindMember(table, languageCode.c_str());
    if (!texts || !texts->IsArray()) {
        engine::Log::debug("FileManager", "%s has no texts for language \"%s\"", kTextFile, languageCode.c_str());
        return {};
    }
    std::vector<std::string> result;
    result.reserve(texts->Size());
    // A damaged entry stays as an empty text so that every later id keeps its place.
    for (const rapidjson::Value& text : texts->GetArray())
        result.emplace_back(text.IsString() ? std::string(text.GetString(), text.GetStringLength()) : "");
    return result;
}
