// The shipped stage maps and hard-block list, read through the engine's asset search paths.

#include "core/MyUtil.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "persistence/FileManager.h"
#include "persistence/JsonFileSupport.h"

namespace {

constexpr int kCodesPerKind = 10000;  // a block code is kind * 10000 + hit points

std::string MapFilePrefix(int mode) {
    switch (mode) {
        case 0:  // stage
        case 3:  // versus
            return "mapData/mapData_N";
        case 1:  // hundred balls
            return "mapData/mapData_H";
        default:  // the classic mode generates its rows and reads no map
            return "";
    }
}

// The asset parsed, or nothing when it cannot be read.
bool ParseAsset(rapidjson::Document& document, const std::string& name) {
    const std::string text = engine::FileUtils::getInstance()->getStringFromFile(name);
    if (text.empty()) return false;
    json_file::Parse(document, text, name);
    return true;
}

void ReadBlockCodes(const rapidjson::Value& map, std::vector<int32_t>& codes, const std::string& name) {
    if (auto kinds = json_file::FindIntArray(map, "blockKindList"))
        for (int32_t kind : *kinds) codes.push_back(kind * kCodesPerKind);
    const auto hitPoints = json_file::FindIntArray(map, "blockHpList");
    if (!hitPoints) return;
    if (hitPoints->size() > codes.size())
        engine::Log::debug("FileManager", "%s: %zu hit points for %zu cells, extra ones ignored",
                           name.c_str(), hitPoints->size(), codes.size());
    for (size_t j = 0; j < hitPoints->size() && j < codes.size(); ++j) codes[j] += (*hitPoints)[j];
}

// One layout of [row, column, kind] triples; entries that are not triples of numbers are skipped.
std::vector<HardBlockEntry> ReadHardLayout(const rapidjson::Value& layout) {
    std::vector<HardBlockEntry> entries;
    if (!layout.IsArray()) return entries;
    for (const rapidjson::Value& triple : layout.GetArray()) {
        if (!triple.IsArray() || triple.Size() < 3 || !triple[0].IsNumber() || !triple[1].IsNumber() ||
            !triple[2].IsNumber())
            continue;
        entries.push_back({triple[0].GetFloat(), triple[1].GetFloat(), triple[2].GetFloat()});
    }
    return entries;
}

}  // namespace

std::unique_ptr<MapFileData> FileManager::ReadMapFile(int mode, int stageNumber) const {
    const std::string name = MapFilePrefix(mode) + MyUtil::IntToString(stageNumber) + ".txt";
    rapidjson::Document map;
    if (!ParseAsset(map, name)) return nullptr;

    auto data = std::make_unique<MapFileData>();
    if (auto ballCount = json_file::FindInt(map, "ballCount")) data->ballCount = *ballCount;
    if (auto hardBlockIndex = json_file::FindInt(map, "hardBlockIndex")) data->hardBlockIndex = *hardBlockIndex;
    ReadBlockCodes(map, data->blockCodes, name);
    return data;
}

std::unique_ptr<BlockHardFileData> FileManager::ReadBlockHardFile() const {
    auto data = std::make_unique<BlockHardFileData>();
    rapidjson::Document file;
    if (!ParseAsset(file, "mapData/hardBlockList.txt")) return data;

    const rapidjson::Value* layouts = json_file::FindMember(file, "blockHardList");
    if (!layouts || !layouts->IsArray()) return data;
    for (const rapidjson::Value& layout : layouts->GetArray()) data->blockHardList.push_back(ReadHardLayout(layout));
    return data;
}
