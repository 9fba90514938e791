#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "../engine/FileSizeLimit.h"
#include "GameTestFixture.h"

namespace {

struct WrittenFile {
    const char* name;
    std::function<bool()> write;
};

std::vector<WrittenFile> EveryWrittenFile() {
    FileManager& files = *FileManager::GetInstance();
    return {
        {"userInfo.json", [&files] { return files.WriteUserFile(UserInfo()); }},
        {"hardwareInfo.json", [&files] { return files.WriteHardFile(HardwareInfo()); }},
        {"UUID", [&files] { return files.WriteUUID("ABCDEF012345"); }},
        {"mapData_G5.txt", [&files] { return files.WriteGhostFile(5, {1, 2}); }},
    };
}

ino_t Inode(const std::string& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_ino;
}

class FileManagerAtomicWriteTest : public game_testing::GameTestFixture {};

// A file rewritten in place keeps its inode; one written aside and renamed over it gets a new
// one, which is what keeps the old contents whole until the new ones are complete.
TEST_F(FileManagerAtomicWriteTest, EveryFileIsReplacedByRenameNotRewrittenInPlace) {
    for (const WrittenFile& file : EveryWrittenFile()) {
        const std::string path = WriteData(file.name, "old contents");
        const std::string keepAlive = path + ".old-link";
        std::filesystem::create_hard_link(path, keepAlive);  // keeps the old inode from being reused
        const ino_t before = Inode(path);
        ASSERT_TRUE(file.write()) << file.name;
        EXPECT_NE(Inode(path), before) << file.name;
        EXPECT_EQ(game_testing::ReadWholeFile(keepAlive), "old contents") << file.name;
        std::filesystem::remove(keepAlive);
    }
    // The four files, and the previous save and settings kept as backups.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(DataDir()), {}), 6);
}

TEST_F(FileManagerAtomicWriteTest, AFailedWriteKeepsTheOldFile) {
    for (const WrittenFile& file : EveryWrittenFile()) WriteData(file.name, "old contents");
    {
        const engine::testing::FileSizeLimit fullDisk(1);  // binds root too, unlike folder permissions
        for (const WrittenFile& file : EveryWrittenFile()) EXPECT_FALSE(file.write()) << file.name;
    }
    for (const WrittenFile& file : EveryWrittenFile()) EXPECT_EQ(ReadData(file.name), "old contents") << file.name;
    for (const auto& entry : std::filesystem::directory_iterator(DataDir()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << "a temporary file is left";
}

TEST_F(FileManagerAtomicWriteTest, AWriteIntoAMissingFolderFailsWithoutCrashing) {
    engine::FileUtils::getInstance()->setWritablePath(DataDir() + "gone/");
    std::filesystem::remove(DataDir() + "gone");
    for (const WrittenFile& file : EveryWrittenFile()) EXPECT_FALSE(file.write()) << file.name;
}

}  // namespace
