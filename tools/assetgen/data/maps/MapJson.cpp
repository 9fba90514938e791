/*
 * Values are streamed straight into a string buffer, so keys appear in call order and each start
 * call needs its matching end.
 */
#include "tools/assetgen/data/maps/MapJson.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace assetgen {
namespace {

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

void writeIntArray(JsonWriter& writer, const std::vector<int>& values) {
    writer.StartArray();
    for (int value : values) writer.Int(value);
    writer.EndArray();
}

}  // namespace

std::string stageMapJson(const StageMap& map) {
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writer.StartObject();
    writer.Key("ballCount");
    writer.Int(map.ballCount);
    writer.Key("hardBlockIndex");
    writer.Int(map.hardBlockIndex);
    writer.Key("blockKindList");
    // Kinds and hit points share one row-by-row order, so entries at the same position describe
    // the same cell.
    writeIntArray(writer, map.kinds);
    writer.Key("blockHpList");
    writeIntArray(writer, map.hitPoints);
    writer.EndObject();
    return buffer.GetString();
}

std::string hardBlockListJson(const std::vector<HardLayout>& layouts) {
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writer.StartObject();
    writer.Key("blockHardList");
    writer.StartArray();
    // An empty layout still writes an empty array, which keeps list positions equal to the
    // hardBlockIndex values in the stage maps.
    for (const HardLayout& layout : layouts) {
        writer.StartArray();
        for (const HardCell& cell : layout) writeIntArray(writer, {cell.row, cell.column, KindNumber(cell.kind)});
        writer.EndArray();
    }
    writer.EndArray();
    writer.EndObject();
    return buffer.GetString();
}

}  // namespace assetgen
