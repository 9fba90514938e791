// Damaged and hostile bytes in every file and hand-over the game reads: a damaged save or
// settings file falls back to the previous one, a hostile cloud copy is ignored, a damaged map
// is refused, and nothing crashes, however deep the nesting.

#include <gtest/gtest.h>

#include <climits>

#include "BridgeTestSupport.h"
#include "GameTestFixture.h"
#include "engine/files/GuardedFile.h"
#include "engine/formats/AnimationFormat.h"

namespace game_testing {
namespace {

// Selects the route by which Check delivers the bytes: through a file in the data directory,
// through an asset, or straight into a function.
enum class Reader { SaveFile, DeviceFile, CloudCopy, MapFile, TextTable, AnimationFile, GhostFile };

// What the player keeps. Backup: the file is set aside and the previous version is read.
// Itself: the file reads as it stands. Refused: the bytes change nothing.
enum class Outcome { Backup, Itself, Refused };

// Only CheckSaveFile branches on the outcome. The other readers each have one fixed expectation in
// their check, so a row with a different outcome for them needs new code there.
struct HostileCase {
    const char* name;
    Reader reader;
    std::string bytes;
    Outcome outcome;
};

// Reserves the full size first, since one row asks for 100000 copies.
std::string Repeat(const std::string& piece, size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (size_t i = 0; i < times; ++i) text += piece;
    return text;
}

// This record becomes the backup once LatestSave is written over it, so it is what a damaged save
// file must fall back to.
UserInfo EarlierSave() {
    UserInfo user;
    user.saveCount = 40;
    user.gold = 1234;
    user.starList = {3, 3, 2};
    return user;
}

// Differs from EarlierSave in count, rubies and stars, so a comparison tells which of the two was
// read.
UserInfo LatestSave() {
    UserInfo user = EarlierSave();
    user.saveCount = 41;
    user.gold = 1300;
    user.starList = {3, 3, 2, 1};
    return user;
}

UserInfo WithManyStars() {
    UserInfo user = LatestSave();
    // Makes a list of about 80000 characters, to show that a long but valid save is not taken for
    // a damaged one.
    user.starList.assign(40000, 3);
    return user;
}

// Uses the game's own serialiser, so rows built from this text fail only through the change made
// to them.
std::string SaveText(const UserInfo& user) { return FileManager::GetInstance()->ParseUserFile_ToStr(user); }

// A whole cloud record saved far more often than the local one, with one member replaced.
std::string CloudWith(const std::string& member, const std::string& value) {
    UserInfo user = LatestSave();
    // 900 is far above the 41 of LatestSave, so the count gives no reason to ignore the copy; the
    // replaced member has to be the reason.
    user.saveCount = 900;
    std::string text = SaveText(user);
    // The member has to be one the serialiser writes, because the result of the search is used
    // unchecked.
    const size_t key = text.find("\"" + member + "\":");
    // The 3 covers two quotes and a colon: for gold the value starts 4 + 3 = 7 characters after
    // the opening quote.
    const size_t start = key + member.size() + 3;
    size_t end = start;
    // The value ends at the first comma or closing brace outside square brackets. For [3,3,2,1]
    // the depth is 1 from the opening bracket on, so the inner commas are passed over; it is 0
    // again after the closing one, and the next comma or brace stops the loop.
    for (int depth = 0; end < text.size() && (depth > 0 || (text[end] != ',' && text[end] != '}')); ++end)
        depth += text[end] == '[' ? 1 : text[end] == ']' ? -1 : 0;
    return text.replace(start, end - start, value);
}

// Builds the rows with FileManager's serialiser, so it is called from inside the test, after the
// fixture is set up.
std::vector<HostileCase> Cases() {
    const std::string latest = SaveText(LatestSave());
    // Brackets that are opened and never closed: a parser that recursed once for each would need
    // 200000 nested calls.
    const std::string deep = std::string(200000, '[');
    // The text of a fresh settings record. Its cut row keeps 20 characters and so ends just after
    // the first letter of the guideline key.
    const std::string device = "{\"agree_kr\":false,\"guideline\":0,\"sound_bgm\":true,\"sound_eff\":true,\"push\":true}";
    using R = Reader;
    using O = Outcome;
    // A save file that lacks members still reads as itself, while one member of a wrong type or
    // out of range makes the whole file damaged. The row past the read cap is valid JSON followed
    // by 2 MiB of spaces, so its length alone decides.
    return {
        // The save file.
        {"empty save", R::SaveFile, "", O::Backup},
        {"save cut by one byte", R::SaveFile, latest.substr(0, latest.size() - 1), O::Backup},
        {"save cut in half", R::SaveFile, latest.substr(0, latest.size() / 2), O::Backup},
        {"binary garbage", R::SaveFile, "\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR", O::Backup},
        {"zero bytes", R::SaveFile, std::string(64, '\0'), O::Backup},
        {"an array", R::SaveFile, "[1,2,3]", O::Backup},
        {"a number", R::SaveFile, "12345", O::Backup},
        {"a string", R::SaveFile, "\"userInfo\"", O::Backup},
        {"null", R::SaveFile, "null", O::Backup},
        {"true", R::SaveFile, "true", O::Backup},
        {"deep arrays", R::SaveFile, deep, O::Backup},
        {"deep objects", R::SaveFile, Repeat("{\"a\":", 100000), O::Backup},
        {"trailing garbage", R::SaveFile, latest + "}x", O::Backup},
        {"one byte changed", R::SaveFile, std::string(latest).replace(latest.find(':'), 1, ";"), O::Backup},
        {"past the read cap", R::SaveFile, latest + std::string(2 << 20, ' '), O::Backup},
        {"unterminated text", R::SaveFile, "{\"gold\":\"300", O::Backup},
        {"long valid save", R::SaveFile, SaveText(WithManyStars()), O::Itself},
        {"text stars", R::SaveFile, CloudWith("starList", "\"x\""), O::Backup},
        {"seven stars", R::SaveFile, CloudWith("starList", "[3,7]"), O::Backup},
        {"text rubies", R::SaveFile, CloudWith("gold", "\"lots\""), O::Backup},
        {"rubies past 32 bits", R::SaveFile, CloudWith("gold", "99999999999"), O::Backup},
        {"items not a list", R::SaveFile, CloudWith("itemList", "3"), O::Backup},
        {"no such ball", R::SaveFile, CloudWith("ballIndex", "25"), O::Backup},
        {"a ball owned twice", R::SaveFile, CloudWith("ballList", "[2]"), O::Backup},
        {"a time before 1970", R::SaveFile, CloudWith("lastAccessEventTime", "-1"), O::Backup},
        {"an older save without some members", R::SaveFile, "{\"saveCount\":3,\"starList\":[3]}", O::Itself},
        {"counters at INT_MAX", R::SaveFile,
         "{\"saveCount\":2147483647,\"gold\":2147483647,\"rewardScore\":2147483647,\"stageAccessCount\":2147483647,"
         "\"reviewCount\":2147483647,\"itemList\":[2147483647,2147483647,2147483647,2147483647],"
         "\"score\":[2147483647,2147483647],\"lastAccessEventTime\":9223372036854775807}",
         O::Itself},
        // The device settings file.
        {"settings deep arrays", R::DeviceFile, deep, O::Backup},
        {"settings cut", R::DeviceFile, device.substr(0, 20), O::Backup},
        {"settings not an object", R::DeviceFile, "[true]", O::Backup},
        // Cloud copies handed over by the host.
        {"count and nonsense", R::CloudCopy, "{\"saveCount\":51,\"gold\":\"x\",\"starList\":\"y\"}", O::Refused},
        {"count alone at INT_MAX", R::CloudCopy, "{\"saveCount\":2147483647}", O::Refused},
        {"whole record, count INT_MAX", R::CloudCopy, CloudWith("saveCount", "2147483647"), O::Refused},
        {"whole record, negative rubies", R::CloudCopy, CloudWith("gold", "-5"), O::Refused},
        {"whole record, seven stars", R::CloudCopy, CloudWith("starList", "[3,7]"), O::Refused},
        {"whole record, two items", R::CloudCopy, CloudWith("itemList", "[3,3]"), O::Refused},
        {"whole record, short ball list", R::CloudCopy, CloudWith("ballList", "[1]"), O::Refused},
        {"whole record, text stars", R::CloudCopy, CloudWith("starList", "\"3,3\""), O::Refused},
        {"cloud nesting the host handed over", R::CloudCopy, std::string(9272, '['), O::Refused},
        {"cloud deep arrays", R::CloudCopy, deep, O::Refused},
        // Stage maps.
        {"map cut", R::MapFile, "{\"ballCount\":10,\"blockKindList\":[1,1", O::Refused},
        {"map not JSON", R::MapFile, "ballCount=10", O::Refused},
        {"map an array", R::MapFile, "[1,2,3]", O::Refused},
        {"map wrong types", R::MapFile, "{\"ballCount\":\"many\",\"blockKindList\":[1,\"x\",2]}", O::Refused},
        {"map without blocks", R::MapFile, "{\"ballCount\":9,\"blockHpList\":[4]}", O::Refused},
        {"map without balls", R::MapFile, "{\"ballCount\":0,\"blockKindList\":[1]}", O::Refused},
        {"map with negative balls", R::MapFile, "{\"ballCount\":-3,\"blockKindList\":[1]}", O::Refused},
        {"map deep arrays", R::MapFile, deep, O::Refused},
        // The other readers of deep files.
        {"text table deep arrays", R::TextTable, "{\"en\":" + deep + "}", O::Refused},
        {"animation deep arrays", R::AnimationFile, deep, O::Refused},
        {"animation top level an array", R::AnimationFile, "[{\"animations\":[]}]", O::Refused},
        {"ghost deep arrays", R::GhostFile, deep, O::Refused},
    };
}

class HostileInputTest : public GameTestFixture {
protected:
    FileManager& Files() { return *FileManager::GetInstance(); }

    // Two writes are needed: the second turns EarlierSave into the backup. The bytes then replace
    // only the main file, so the backup is still there to be read.
    void CheckSaveFile(const HostileCase& c) {
        Files().WriteUserFile(EarlierSave());
        Files().WriteUserFile(LatestSave());
        WriteData("userInfo.json", c.bytes);
        const std::unique_ptr<UserInfo> read = Files().ReadUserFile();
        // A failed ASSERT leaves only this helper, so the loop in the test goes on with the next
        // case.
        ASSERT_NE(read, nullptr);
        if (c.outcome == Outcome::Itself) {
            // Comparing with the parsed bytes shows that the file itself was read and not its
            // backup.
            EXPECT_EQ(*read, *Files().ParseUserFile_ToInfo(c.bytes));
            return;
        }
        EXPECT_EQ(*read, EarlierSave());
        EXPECT_EQ(ReadData("userInfo.json.damaged"), c.bytes) << "the damaged file is kept aside";
        EXPECT_TRUE(HasWarning());
    }

    // The earlier settings differ from the defaults in agree_kr and guideline. Reading true and 1
    // therefore proves that the backup was used, since both the defaults and the overwritten
    // record would give false and 0.
    void CheckDeviceFile(const HostileCase& c) {
        HardwareInfo earlier;
        earlier.agree_kr = true;
        earlier.guideline = 1;
        Files().WriteHardFile(earlier);
        Files().WriteHardFile(HardwareInfo());
        WriteData("hardwareInfo.json", c.bytes);
        const std::unique_ptr<HardwareInfo> read = Files().ReadHardFile();
        ASSERT_NE(read, nullptr);
        EXPECT_TRUE(read->agree_kr);
        EXPECT_EQ(read->guideline, 1);
        EXPECT_TRUE(HasWarning());
    }

    // A refused copy must leave no trace: the record in memory is unchanged, no save file is
    // written, no listener is told and nothing is sent to the host. The file check relies on the
    // data directory having been emptied before the case.
    void CheckCloudCopy(const HostileCase& c) {
        *MainManager::GetInstance()->GetUser() = LatestSave();
        RecordingListeners listeners(1);
        // Calls the exported entry point directly, as the host would, with null for its first two
        // arguments.
        Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlaySavedgameLoad(nullptr, nullptr, c.bytes.c_str());
        EXPECT_EQ(*MainManager::GetInstance()->GetUser(), LatestSave());
        EXPECT_FALSE(DataExists("userInfo.json"));
        EXPECT_TRUE(listeners.All().empty());
        EXPECT_TRUE(Host().Sent().empty());
    }

    // The short readers are checked in place. A refused map is null, whereas refused texts and
    // ghosts are empty lists.
    void Check(const HostileCase& c) {
        switch (c.reader) {
            case Reader::SaveFile: CheckSaveFile(c); break;
            case Reader::DeviceFile: CheckDeviceFile(c); break;
            case Reader::CloudCopy: CheckCloudCopy(c); break;
            case Reader::MapFile:
                // Mode 0 and stage 3 in the read below lead to this asset name.
                WriteAsset("mapData/mapData_N3.txt", c.bytes);
                EXPECT_EQ(Files().ReadMapFile(0, 3), nullptr);
                break;
            case Reader::TextTable:
                WriteAsset("GameData/text.json", c.bytes);
                EXPECT_TRUE(Files().ReadText("en").empty());
                break;
            case Reader::AnimationFile: {
                engine::AnimationFileDef animation;
                // The animation parser takes the bytes themselves, so no file is needed.
                EXPECT_FALSE(engine::parseAnimationJson(c.bytes, animation));
                break;
            }
            case Reader::GhostFile:
                WriteData("mapData_G4.txt", c.bytes);
                EXPECT_TRUE(Files().ReadGhostFile(4).empty());
                break;
        }
    }

    // Looks for warning level exactly; an error line would not count. The answer concerns the
    // current case only because the test clears the recent lines before each one.
    static bool HasWarning() {
        for (const engine::LogLine& line : engine::Log::recent())
            if (line.level == engine::LogLevel::WARNING) return true;
        return false;
    }

    // Removes what the last case left, backups and set-aside files included; a leftover one could
    // make the next case pass or fail wrongly. The error code forms are used so that a failed
    // removal does not throw.
    void ClearDataDir() {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(DataDir(), error))
            std::filesystem::remove(entry.path(), error);
    }
};

TEST_F(HostileInputTest, DamagedAndHostileBytesNeverCostProgressNorCrash) {
    // Each case starts with an empty data directory, log and host record. Assets are not cleared,
    // but each case that reads one writes it first.
    for (const HostileCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        ClearDataDir();
        engine::Log::clearRecent();
        Host().Clear();
        Check(c);
    }
}

}  // namespace
}  // namespace game_testing
