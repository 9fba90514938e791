// The device settings file "hardwareInfo.json" and the device identifier file "UUID".

#include <rapidjson/document.h>
#include <rapidjson/filereadstream.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "persistence/FileManager.h"
#include "persistence/JsonFileSupport.h"

namespace {

constexpr size_t kReadBufferSize = 65536;
constexpr size_t kMaxUuidLength = 99;

void ReadBool(const rapidjson::Value& file, const char* key, bool& field) {
    if (auto value = json_file::FindBool(file, key)) field = *value;
}

void WriteBool(rapidjson::Writer<rapidjson::StringBuffer>& writer, const char* key, bool value) {
    writer.Key(key);
    writer.Bool(value);
}

}  // namespace

std::unique_ptr<HardwareInfo> FileManager::ReadHardFile(bool* lackedAgree) const {
    const std::string path = HardFilePath();
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return nullptr;

    std::vector<char> readBuffer(kReadBufferSize);
    rapidjson::FileReadStream stream(file.get(), readBuffer.data(), readBuffer.size());
    rapidjson::Document document;
    document.ParseStream(stream);
    if (document.HasParseError()) {
        engine::Log::debug("FileManager", "%s is not valid JSON, using the default settings", path.c_str());
        document.SetObject();
    }

    auto device = std::make_unique<HardwareInfo>();
    ReadBool(document, "agree_kr", device->agree_kr);
    if (auto guideline = json_file::FindInt(document, "guideline")) device->guideline = *guideline;
    ReadBool(document, "sound_bgm", device->sound_bgm);
    ReadBool(document, "sound_eff", device->sound_eff);
    ReadBool(document, "push", device->push);
    if (lackedAgree && !json_file::FindMember(document, "agree_kr")) *lackedAgree = true;
    return device;
}

bool FileManager::WriteHardFile(const HardwareInfo& device) const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    WriteBool(writer, "agree_kr", device.agree_kr);
    writer.Key("guideline");
    writer.Int(device.guideline);
    WriteBool(writer, "sound_bgm", device.sound_bgm);
    WriteBool(writer, "sound_eff", device.sound_eff);
    WriteBool(writer, "push", device.push);
    writer.EndObject();
    return engine::FileUtils::getInstance()->writeStringToFile(std::string(buffer.GetString(), buffer.GetSize()),
                                                               HardFilePath());
}

std::string FileManager::ReadUUID() const {
    std::ifstream file(UUIDFilePath());
    if (!file) return "";
    std::string line;
    std::getline(file, line);
    if (line.size() > kMaxUuidLength) line.resize(kMaxUuidLength);
    return line;
}

bool FileManager::WriteUUID(const std::string& uuid) const {
    return engine::FileUtils::getInstance()->writeStringToFile(uuid, UUIDFilePath());
}
