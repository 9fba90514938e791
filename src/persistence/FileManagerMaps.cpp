// The shipped stage maps and hard-block list, read through the engine's asset search paths.

#include <algorithm>
#include <cmath>

#include "common/MyUtil.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "persistence/FileManager.h"
#include "persistence/JsonFileSupport.h"

namespace {

constexpr int kCodesPerKind = 10000;  // a block code is kind * 10000 + hit points
// The largest kind and hit points a code can carry without leaving 32 bits.
constexpr int32_t kMaxKind = INT32_MAX / kCodesPerKind - 1;
constexpr int32_t kMaxHitPoints = kCodesPerKind - 1;
// Cell coordinates and kinds of the hard-block list are small whole numbers.
constexpr float kMaxHardBlockValue = 1000.f;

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

// The asset parsed as a JSON object, or false when it is missing or cannot be read.
bool ParseAsset(rapidjson::Document& document, const std::string& name) {
    const std::string text = engine::FileUtils::getInstance()->getStringFromFile(name);
    if (text.empty()) return false;
    return json_file::Parse(document, text, name) && document.IsObject();
}

// A kind or hit-point value outside what a code can hold becomes an empty cell or 0 hit points.
int32_t CodeOf(int32_t kind, int32_t hitPoints) {
    if (kind < 0 || kind > kMaxKind) return 0;
    return kind * kCodesPerKind + std::clamp(hitPoints, 0, kMaxHitPoints);
}

std::vector<int32_t> ReadBlockCodes(const std::vector<int32_t>& kinds, const rapidjson::Value& map,
                                    const std::string& name) {
    const std::vector<int32_t> hitPoints = json_file::FindIntArray(map, "blockHpList").value_or(std::vector<int32_t>{});
    if (hitPoints.size() > kinds.size())
        engine::Log::debug("FileManager", "%s: %zu hit points for %zu cells, extra ones ignored", name.c_str(),
                           hitPoints.size(), kinds.size());
    std::vector<int32_t> codes;
    codes.reserve(kinds.size());
    for (size_t j = 0; j < kinds.size(); ++j) codes.push_back(CodeOf(kinds[j], j < hitPoints.size() ? hitPoints[j] : 0));
    return codes;
}

bool IsHardBlockValue(const rapidjson::Value& value) {
    return value.IsNumber() && std::fabs(value.GetDouble()) <= kMaxHardBlockValue;
}

// One layout of [row, column, kind] triples; entries that are not triples of small numbers are
// skipped.
std::vector<HardBlockEntry> ReadHardLayout(const rapidjson::Value& layout) {
    std::vector<HardBlockEntry> entries;
    if (!layout.IsArray()) return entries;
    for (const rapidjson::Value& triple : layout.GetArray()) {
        if (!triple.IsArray() || triple.Size() < 3 || !IsHardBlockValue(triple[0]) || !IsHardBlockValue(triple[1]) ||
            !IsHardBlockValue(triple[2]))
            continue;
        entries.push_back({triple[0].GetFloat(), triple[1].GetFloat(), triple[2].GetFloat()});
    }
    return entries;
}

}  // namespace

std::unique_ptr<MapFileData> FileManager::ReadMapFile(int mode, int stageNumber) const {
    const std::string name = MapFilePrefix(mode) + MyUtil::IntToString(stageNumber) + ".txt";
    rapidjson::Document map;
    if (!ParseAsset(map, name)) {
        engine::Log::warning("FileManager", "%s is missing or not a map", name.c_str());
        return nullptr;
    }
    const std::optional<int32_t> ballCount = json_file::FindInt(map, "ballCount");
    const std::optional<std::vector<int32_t>> kinds = json_file::FindIntArray(map, "blockKindList");
    if (!ballCount || *ballCount <= 0 || !kinds) {
        engine::Log::warning("FileManager", "%s is damaged: no balls or no block list", name.c_str());
        return nullptr;
    }
    auto data = std::make_unique<MapFileData>();
    data->ballCount = *ballCount;
    if (auto hardBlockIndex = json_file::FindInt(map, "hardBlockIndex")) data->hardBlockIndex = *hardBlockIndex;
    data->blockCodes = ReadBlockCodes(*kinds, map, name);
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
