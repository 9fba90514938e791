// The save and settings files keep their previous version as a backup, and the temporary files
// a killed write leaves behind are removed at the next start.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "MainManagerTestSupport.h"
#include "engine/files/GuardedFile.h"

namespace {

using game_testing::MainManagerTest;

UserInfo SaveNumber(int n) {
    UserInfo user;
    user.saveCount = n;
    user.gold = 100 * n;
    return user;
}

// The id of a process that has ended.
pid_t EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(MainManagerTest, EverySaveKeepsThePreviousOneAsItsBackup) {
    FileManager* files = FileManager::GetInstance();
    for (int n = 1; n <= 3; ++n) ASSERT_TRUE(files->WriteUserFile(SaveNumber(n)));
    EXPECT_EQ(ReadData("userInfo.json"), files->ParseUserFile_ToStr(SaveNumber(3)));
    EXPECT_EQ(ReadData("userInfo.json.bak"), files->ParseUserFile_ToStr(SaveNumber(2)));

    // The file gone but its backup there (a kill between two steps, or a damaged file set aside).
    std::filesystem::remove(DataDir() + "userInfo.json");
    EXPECT_EQ(*files->ReadUserFile(), SaveNumber(2));
}

TEST_F(MainManagerTest, ADamagedSaveWithNoBackupReadsAsANewPlayerAndIsKeptAside) {
    WriteData("userInfo.json", "{\"gold\":");
    ASSERT_TRUE(Main()->InitUserInfoFromFile()) << "the file existed";
    EXPECT_EQ(User(), UserInfo());
    EXPECT_EQ(ReadData("userInfo.json.damaged"), "{\"gold\":");
    Main()->WriteUserInfo(false, false, false);
    EXPECT_EQ(ReadData("userInfo.json.damaged"), "{\"gold\":") << "the next save leaves it alone";
}

TEST_F(MainManagerTest, ADamagedBackupIsKeptAsideTooSoLaterSavesCannotErase) {
    WriteData("userInfo.json", "{\"gold\":");
    WriteData("userInfo.json.bak", "{\"starList\":");
    ASSERT_TRUE(Main()->InitUserInfoFromFile());
    EXPECT_EQ(User(), UserInfo());
    for (int save = 0; save < 2; ++save) Main()->WriteUserInfo(false, false, false);
    EXPECT_EQ(ReadData("userInfo.json.damaged"), "{\"gold\":");
    EXPECT_EQ(ReadData("userInfo.json.bak.damaged"), "{\"starList\":");
}

// A member of the wrong type makes the file damaged: the backup (the save before: stage 1 won)
// is read, so stage 1's stars stay in the file, the backup and the cloud copy after stage 3.
TEST_F(MainManagerTest, AWrongTypedMemberCostsNoStarsInTheFileTheBackupOrTheCloud) {
    Main()->SetStar(0, 3);
    Main()->SetStar(1, 2);
    const std::string good = ReadData("userInfo.json");
    const std::string starsAsText = "\"starList\":\"x\"";
    WriteData("userInfo.json",
              std::string(good).replace(good.find("\"starList\""), std::string::npos, starsAsText + "}"));

    ASSERT_TRUE(Main()->InitUserInfoFromFile());
    EXPECT_EQ(Main()->GetStar(0), 3);
    Main()->SetStar(2, 1);
    Main()->WriteUserInfo(true, false, false);  // and once more, uploading

    for (const char* name : {"userInfo.json", "userInfo.json.bak"}) {
        const auto saved = FileManager::GetInstance()->ParseUserFile_ToInfo(ReadData(name));
        EXPECT_EQ(saved->starList, (std::vector<int32_t>{3, 0, 1})) << name;
    }
    const std::vector<game_testing::SentMessage>& sent = Host().Sent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().id, kRequestGooglePlaySave);
    EXPECT_NE(sent.back().text.find("\"starList\":[3,0,1]"), std::string::npos) << sent.back().text;
    EXPECT_NE(ReadData("userInfo.json.damaged").find(starsAsText), std::string::npos);
}

TEST_F(MainManagerTest, TemporaryFilesOfEndedWritersAreRemovedAtStart) {
    const std::string ended = std::to_string(EndedProcess());
    const std::string running = std::to_string(::getpid());
    const char* kept[] = {"notes.tmp", "userInfo.json.tmpx-1", "hardwareInfo.json.tmp12"};
    for (const char* name : kept) WriteData(name, "x");
    WriteData("userInfo.json.tmp" + running + "-0", "{}");
    WriteData("userInfo.json.tmp" + ended + "-0", "{\"gold\":");
    WriteData("hardwareInfo.json.tmp" + ended + "-17", "");
    WriteData("userInfo.json.bak.tmp" + ended + "-0", "{}");

    Main()->Init();
    for (const char* name : kept) EXPECT_TRUE(DataExists(name)) << name;
    EXPECT_TRUE(DataExists("userInfo.json.tmp" + running + "-0")) << "a live writer's file stays";
    EXPECT_FALSE(DataExists("userInfo.json.tmp" + ended + "-0"));
    EXPECT_FALSE(DataExists("hardwareInfo.json.tmp" + ended + "-17"));
    EXPECT_FALSE(DataExists("userInfo.json.bak.tmp" + ended + "-0"));
}

}  // namespace
