#pragma once
// Every file the game reads or writes besides pictures and sounds: the shipped stage maps,
// hard-block list and text table (found through the engine's asset search paths), and in the
// writable directory the save file, the device settings file, the device identifier and the
// versus ghost files. Stateless. Every write replaces the whole file atomically, so a crash or
// a full disk leaves the previous file in place.

#include <memory>
#include <string>
#include <vector>

#include "common/TemplateSingleton.h"
#include "persistence/BlockHardFileData.h"
#include "persistence/HardwareInfo.h"
#include "persistence/MapFileData.h"
#include "persistence/UserInfo.h"

class FileManager : public TemplateSingleton<FileManager> {
public:
    // Stage maps, by game mode (0 stage and 3 versus: "mapData/mapData_N<n>.txt", 1 hundred
    // balls: "mapData/mapData_H<n>.txt"). Null when the file is missing or damaged (not a JSON
    // object, no positive "ballCount", no "blockKindList"): such a stage cannot be played.
    std::unique_ptr<MapFileData> ReadMapFile(int mode, int stageNumber) const;
    // "mapData/hardBlockList.txt"; never null, empty when missing or malformed.
    std::unique_ptr<BlockHardFileData> ReadBlockHardFile() const;

    // Versus ghost files "mapData_G<number>.txt"; a missing file reads as an empty list.
    std::vector<int> ReadGhostFile(int number) const;
    bool WriteGhostFile(int number, const std::vector<int>& ghostList) const;

    // The text table's asset name, "GameData/text.json".
    static const char* const kTextFile;
    // The language's array of "GameData/text.json"; empty when the file or language is missing.
    std::vector<std::string> ReadText(const std::string& languageCode) const;

    // Save file "userInfo.json".
    std::string ParseUserFile_ToStr(const UserInfo& user) const;
    // Never null: the defaults, overlaid with what the text holds.
    std::unique_ptr<UserInfo> ParseUserFile_ToInfo(const std::string& text) const;
    bool WriteUserFile(const UserInfo& user) const;
    // Replaces the save file with the given text (a restored cloud copy).
    bool WriteUserFile(const std::string& text) const;
    // Null when neither the file nor its backup exists. A damaged file is moved aside and its
    // backup (the save before) read instead; with no usable backup, the defaults.
    std::unique_ptr<UserInfo> ReadUserFile() const;
    // Whether a save handed over from outside (a cloud copy) is a whole record: every member
    // present with its type and a sane value. Names the first fault in *fault.
    bool IsWholeUserRecord(const std::string& text, std::string* fault) const;
    // Whether the local save file reads as the player's record: a JSON object whose members, where
    // present, have their type and range (an older file may lack some). Logs the first fault.
    bool IsUsableUserFile(const std::string& text) const;

    // Device settings file "hardwareInfo.json", kept with a backup like the save file. Null when
    // neither exists. When the
    // file exists but holds no "agree_kr" (an older file, or not valid JSON), *lackedAgree is
    // set to true; otherwise it is left as it was.
    std::unique_ptr<HardwareInfo> ReadHardFile(bool* lackedAgree = nullptr) const;
    bool WriteHardFile(const HardwareInfo& device) const;

    // Device identifier file "UUID": its first line when it has the identifier's form (12
    // hexadecimal digits), else empty, as when it cannot be opened.
    std::string ReadUUID() const;
    bool WriteUUID(const std::string& uuid) const;

    // The full paths in the writable directory.
    static std::string UserFilePath();
    static std::string HardFilePath();
    static std::string UUIDFilePath();
    static std::string GhostFilePath(int number);

private:
    friend class TemplateSingleton<FileManager>;
    FileManager() = default;
};
