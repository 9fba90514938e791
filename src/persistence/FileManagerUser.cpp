// The save file "userInfo.json": the player's progress as one compact JSON object whose
// members keep a fixed order. Reading starts from a new player's record and takes the members
// present, so older files still load. The previous save is kept as a backup that is read when
// the file itself is damaged.

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/files/GuardedFile.h"
#include "persistence/FileManager.h"
#include "persistence/JsonFileSupport.h"

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// Values are stored by position alone, so an entry's index in the vector is its only identity in
// the file.
void WriteIntArray(Writer& writer, const char* key, const std::vector<int32_t>& values) {
    writer.Key(key);
    writer.StartArray();
    for (int32_t value : values) writer.Int(value);
    writer.EndArray();
}

// Flags are written as 1 and 0, not true and false, because ReadOwnedFlags reads them back as an
// integer array.
void WriteOwnedFlags(Writer& writer, const char* key, const std::array<bool, UserInfo::kBallSkinCount>& owned) {
    writer.Key(key);
    writer.StartArray();
    for (bool isOwned : owned) writer.Int(isOwned ? 1 : 0);
    writer.EndArray();
}

void WriteInt(Writer& writer, const char* key, int32_t value) {
    writer.Key(key);
    writer.Int(value);
}

void ReadInt(const rapidjson::Value& file, const char* key, int32_t& field) {
    if (auto value = json_file::FindInt(file, key)) field = *value;
}

// Overwrites the leading entries; the list keeps its length.
void ReadFixedList(const rapidjson::Value& file, const char* key, std::vector<int32_t>& list) {
    // With a list of 5 and 3 values in the file, entries 0 to 2 are replaced and 3 and 4 keep
    // their defaults; with 7 values the last two are ignored.
    const auto values = json_file::FindIntArray(file, key);
    if (!values) return;
    for (size_t i = 0; i < list.size() && i < values->size(); ++i) list[i] = (*values)[i];
}

// A nonzero number means owned. A save holding fewer flags than there are skins leaves the
// remaining skins as UserInfo sets them, so a file from before a skin was added still loads.
void ReadOwnedFlags(const rapidjson::Value& file, std::array<bool, UserInfo::kBallSkinCount>& owned) {
    const auto values = json_file::FindIntArray(file, "ballList");
    if (!values) return;
    for (size_t j = 0; j < owned.size() && j < values->size(); ++j) owned[j] = (*values)[j] != 0;
}

}  // namespace

// The writer streams members in call order, so the order of these lines is the order in the file.
// A new member needs a matching read in ParseUserFile_ToInfo, or its value is lost at the next
// load.
std::string FileManager::ParseUserFile_ToStr(const UserInfo& user) const {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    WriteInt(writer, "saveCount", user.saveCount);
    WriteInt(writer, "gold", user.gold);
    WriteIntArray(writer, "itemList", user.itemList);
    WriteIntArray(writer, "score", user.score);
    WriteInt(writer, "everydayEventIndex", user.everydayEventIndex);
    WriteInt(writer, "rewardScore", user.rewardScore);
    WriteInt(writer, "ballIndex", user.ballIndex);
    WriteInt(writer, "stageAccessCount", user.stageAccessCount);
    WriteInt(writer, "reviewCount", user.reviewCount);
    writer.Key("lastAccessEventTime");
    writer.Int64(user.lastAccessEventTime);
    WriteOwnedFlags(writer, "ballList", user.ballList);
    WriteIntArray(writer, "starList", user.starList);
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

// The record begins with UserInfo's defaults and each read replaces only what it finds. Text
// without a usable object therefore gives a new player's record, which ReadUserFile relies on when
// neither the save nor its backup can be read.
std::unique_ptr<UserInfo> FileManager::ParseUserFile_ToInfo(const std::string& text) const {
    auto user = std::make_unique<UserInfo>();
    rapidjson::Document file;
    json_file::Parse(file, text, "userInfo.json");

    ReadInt(file, "saveCount", user->saveCount);
    ReadInt(file, "gold", user->gold);
    ReadInt(file, "everydayEventIndex", user->everydayEventIndex);
    ReadInt(file, "rewardScore", user->rewardScore);
    ReadInt(file, "ballIndex", user->ballIndex);
    ReadInt(file, "stageAccessCount", user->stageAccessCount);
    ReadInt(file, "reviewCount", user->reviewCount);
    if (auto time = json_file::FindInt64(file, "lastAccessEventTime")) user->lastAccessEventTime = *time;
    ReadFixedList(file, "itemList", user->itemList);
    ReadFixedList(file, "score", user->score);
    ReadOwnedFlags(file, user->ballList);
    // Unlike itemList and score, this list is replaced whole, so its length comes from the file; a
    // stored empty array empties it.
    if (auto stars = json_file::FindIntArray(file, "starList")) user->starList = std::move(*stars);
    return user;
}

bool FileManager::WriteUserFile(const UserInfo& user) const { return WriteUserFile(ParseUserFile_ToStr(user)); }

// The text is stored as given. IsWholeUserRecord is the separate check for a copy from outside and
// has to run before this call, since the save is replaced here.
bool FileManager::WriteUserFile(const std::string& text) const { return engine::guarded_file::Write(UserFilePath(), text); }

std::unique_ptr<UserInfo> FileManager::ReadUserFile() const {
    // The check decides between the save and its backup: a file that parses but holds a member of
    // the wrong type or range is refused as well.
    const std::optional<std::string> text =
        engine::guarded_file::Read(UserFilePath(), [this](const std::string& text) { return IsUsableUserFile(text); });
    // No text means there was no save at all, which the caller can tell from a damaged one: that
    // still yields a record.
    if (!text) return nullptr;
    return ParseUserFile_ToInfo(*text);
}
