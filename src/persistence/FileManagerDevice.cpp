// The device settings file "hardwareInfo.json" and the device identifier file "UUID".

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/FileWriterThread.h"
#include "engine/files/GuardedFile.h"
#include "persistence/FileManager.h"
#include "persistence/JsonFileSupport.h"

namespace {

// A first line longer than this is cut before it is checked. The cut cannot make a bad line pass:
// 150 characters become 99, still not 12.
constexpr size_t kMaxUuidLength = 99;
constexpr size_t kUuidDigits = 12;

// The identifier's own form: 12 hexadecimal digits. Anything else in the file (a damaged or
// foreign file) is not sent to the host.
bool IsIdentifier(const std::string& text) {
    // The length is tested too, so 12 digits followed by a carriage return count as 13 characters
    // and fail. The lambda takes unsigned char because isxdigit is undefined for negative values.
    return text.size() == kUuidDigits &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

// Leaves the field alone when no bool is found under the key, so the default set by HardwareInfo
// survives.
void ReadBool(const rapidjson::Value& file, const char* key, bool& field) {
    if (auto value = json_file::FindBool(file, key)) field = *value;
}

void WriteBool(rapidjson::Writer<rapidjson::StringBuffer>& writer, const char* key, bool value) {
    writer.Key(key);
    writer.Bool(value);
}

}  // namespace

std::unique_ptr<HardwareInfo> FileManager::ReadHardFile(bool* lackedAgree) const {
    const std::optional<std::string> text = engine::guarded_file::Read(HardFilePath(), json_file::IsJsonObject);
    if (!text) return nullptr;
    rapidjson::Document document;
    json_file::Parse(document, *text, "hardwareInfo.json");

    auto device = std::make_unique<HardwareInfo>();
    ReadBool(document, "agree_kr", device->agree_kr);
    if (auto guideline = json_file::FindInt(document, "guideline")) device->guideline = *guideline;
    ReadBool(document, "sound_bgm", device->sound_bgm);
    ReadBool(document, "sound_eff", device->sound_eff);
    ReadBool(document, "push", device->push);
    // The document is asked, not device->agree_kr, since the field alone cannot tell a stored
    // value from its default.
    if (lackedAgree && !json_file::FindMember(document, "agree_kr")) *lackedAgree = true;
    return device;
}

// The keys must match those in ReadHardFile letter for letter; a key renamed on one side only
// would read as missing, and that setting would fall back to its default at the next load.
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
    return engine::guarded_file::Write(HardFilePath(), std::string(buffer.GetString(), buffer.GetSize()));
}

std::string FileManager::ReadUUID() const {
    // Waits for a write still pending on this path; reading ahead of it could return the older
    // content.
    engine::FileWriterThread::waitFor(UUIDFilePath());
    std::ifstream file(UUIDFilePath());
    if (!file) return "";
    std::string line;
    std::getline(file, line);
    if (line.size() > kMaxUuidLength) line.resize(kMaxUuidLength);
    if (IsIdentifier(line)) return line;
    engine::Log::warning("FileManager", "the identifier file does not hold an identifier; making a new one");
    return "";
}

// Writes the text unchecked. ReadUUID accepts only 12 hexadecimal digits on the first line, so
// anything else passed here reads back as empty.
bool FileManager::WriteUUID(const std::string& uuid) const {
    return engine::FileUtils::getInstance()->writeStringToFile(uuid, UUIDFilePath());
}
