/*
 * Checks file lookup, reading and writing against real files in a temporary folder that is new for
 * each test. Lookup turns a name into a full path through an ordered list of search folders, and
 * the read functions build on that, answering with empty results and a log line when something
 * fails. The write tests concentrate on replacing a file atomically: after a failure the old
 * contents must still be there and no temporary file may be left. Several tests change state of
 * the whole process, such as the working folder, the environment or the file size limit, and put
 * it back before they end.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "FileSizeLimit.h"
#include "FileTestSupport.h"
#include "engine/base/Log.h"
#include "engine/files/AtomicWrite.h"
#include "engine/files/FileUtils.h"

using namespace engine;

namespace {

class FileUtilsTest : public engine::testing::QuietLogTest {
protected:
    void SetUp() override {
        QuietLogTest::SetUp();
        // The shared instance is dropped before it is fetched, so search paths and the writable
        // path set by an earlier test cannot leak into this one.
        FileUtils::reset();
        files = FileUtils::getInstance();
    }
    void TearDown() override {
        FileUtils::reset();
        QuietLogTest::TearDown();
    }

    // A member of the fixture, so every test gets its own folder and can compare complete folder
    // listings.
    test_support::TempFolder dir;
    FileUtils* files = nullptr;
};

}  // namespace

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrder) {
    dir.write("assets/a/only_a.txt", "a");
    dir.write("assets/b/only_b.txt", "b");
    dir.write("assets/a/both.txt", "from a");
    dir.write("assets/b/both.txt", "from b");
    // One folder is given without a closing slash and one with it; both must be listed with
    // exactly one.
    files->setSearchPaths({dir.file("assets/a"), dir.file("assets/b/")});

    EXPECT_EQ(files->getSearchPaths(), (std::vector<std::string>{dir.file("assets/a/"), dir.file("assets/b/")}));
    EXPECT_EQ(files->fullPathForFilename("only_a.txt"), dir.file("assets/a/only_a.txt"));
    EXPECT_EQ(files->fullPathForFilename("only_b.txt"), dir.file("assets/b/only_b.txt"));
    // The file exists in both folders, and the one listed first wins.
    EXPECT_EQ(files->fullPathForFilename("both.txt"), dir.file("assets/a/both.txt"));

    // The folder is already in the list, in last place. Passing true must put it ahead of the
    // others, so the same name now finds the other file.
    files->addSearchPath(dir.file("assets/b"), true);
    EXPECT_EQ(files->getStringFromFile("both.txt"), "from b");

    EXPECT_EQ(files->fullPathForFilename("missing.txt"), "");
    EXPECT_EQ(files->fullPathForFilename(""), "");
    EXPECT_FALSE(files->isFileExist("missing.txt"));
}

// A relative folder is taken from the working folder when it is set, and kept absolute, so the
// files it finds are the same ones whatever reads them later.
TEST_F(FileUtilsTest, RelativeFoldersAreKeptAbsolute) {
    dir.write("assets/pictures/a.txt", "a");
    // The working folder belongs to the whole process, so it is saved here and restored before any
    // check runs. That also proves the point of the test: the lookups below succeed from a
    // different working folder.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    files->setSearchPaths({"assets/pictures"});
    // The detour through ".." must be resolved, leaving a plain "assets/" at the front of the
    // list.
    files->addSearchPath("./assets/../assets", true);
    files->setWritablePath("data");
    std::filesystem::current_path(before);

    EXPECT_EQ(files->getSearchPaths(), (std::vector<std::string>{dir.file("assets/"), dir.file("assets/pictures/")}));
    EXPECT_EQ(files->getStringFromFile("a.txt"), "a");
    EXPECT_EQ(files->getWritablePath(), dir.file("data/"));
    EXPECT_TRUE(files->isDirectoryExist(dir.file("data")));
}

TEST_F(FileUtilsTest, AbsolutePathsAreUsedAsTheyAre) {
    std::string path = dir.write("elsewhere/file.txt", "x");
    files->setSearchPaths({dir.file("assets")});
    EXPECT_EQ(files->fullPathForFilename(path), path);
    // An absolute path to a missing file gives an empty string, not the path itself.
    EXPECT_EQ(files->fullPathForFilename(dir.file("elsewhere/none.txt")), "");
    EXPECT_EQ(files->fullPathForFilename("file.txt"), "") << "not in a search path";
}

TEST_F(FileUtilsTest, FilesAndFoldersAreToldApart) {
    dir.write("assets/res/agree/agree_k.xml", "<dict/>");
    files->setSearchPaths({dir.file("assets")});
    EXPECT_TRUE(files->isFileExist("res/agree/agree_k.xml"));
    EXPECT_FALSE(files->isFileExist("res/agree"));
    EXPECT_TRUE(files->isDirectoryExist("res/agree"));
    EXPECT_TRUE(files->isDirectoryExist(dir.path()));
    EXPECT_FALSE(files->isDirectoryExist("res/agree/agree_k.xml"));
}

TEST_F(FileUtilsTest, ReadsBytesTextAndPlists) {
    // The length is given because the data holds a zero byte, which would otherwise cut it to four
    // bytes. The line endings and the non-text bytes also show that nothing is converted on
    // reading.
    const std::string bytes("\x89PNG\0\r\n\x1a\xff", 9);
    dir.write("picture.png", bytes);
    dir.write("agree_k.xml", "<plist><dict><key>agree_content_0</key><string>제1조 (목적)</string></dict></plist>");
    files->setSearchPaths({dir.path()});

    std::vector<uint8_t> data = files->getDataFromFile("picture.png");
    EXPECT_EQ(std::string(data.begin(), data.end()), bytes);
    EXPECT_EQ(files->getStringFromFile("picture.png"), bytes);
    EXPECT_EQ(files->getValueMapFromFile("agree_k.xml").at("agree_content_0").asString(), "제1조 (목적)");
    // Successful reads must not log anything.
    EXPECT_TRUE(Log::recent().empty());
}

TEST_F(FileUtilsTest, MissingOrBrokenFilesGiveEmptyResultsAndALogLine) {
    // The closing dict tag is missing, so the file is found but cannot be parsed.
    dir.write("broken.plist", "<dict><key>a</key>");
    files->setSearchPaths({dir.path()});

    EXPECT_TRUE(files->getDataFromFile("absent.png").empty());
    EXPECT_TRUE(Log::contains("file not found: absent.png"));
    EXPECT_TRUE(files->getStringFromFile("absent.txt").empty());
    EXPECT_TRUE(files->getValueMapFromFile("absent.plist").empty());
    EXPECT_TRUE(files->getValueMapFromFile("broken.plist").empty());
    EXPECT_TRUE(Log::contains("cannot read broken.plist"));
}

TEST_F(FileUtilsTest, CreatesFoldersRecursivelyAndRemovesFiles) {
    EXPECT_TRUE(files->createDirectory(dir.file("one/two/three")));
    EXPECT_TRUE(files->isDirectoryExist(dir.file("one/two/three")));
    EXPECT_TRUE(files->createDirectory(dir.file("one/two/three"))) << "already there";

    // An ordinary file stands where a parent folder is needed, which makes creation fail even for
    // root.
    std::string blocker = dir.write("plain_file", "x");
    EXPECT_FALSE(files->createDirectory(blocker + "/sub"));
    EXPECT_TRUE(Log::contains("cannot create folder"));

    EXPECT_TRUE(files->removeFile(blocker));
    EXPECT_FALSE(files->isFileExist(blocker));
    // The file is already gone, so a second removal reports failure.
    EXPECT_FALSE(files->removeFile(blocker));
    EXPECT_FALSE(files->removeFile(dir.file("one"))) << "folders are not removed";
}

TEST_F(FileUtilsTest, WritablePathEndsWithASlashAndIsCreated) {
    files->setWritablePath(dir.file("data/tandrelle"));
    EXPECT_EQ(files->getWritablePath(), dir.file("data/tandrelle/"));
    EXPECT_TRUE(files->isDirectoryExist(files->getWritablePath()));
}

TEST_F(FileUtilsTest, DefaultWritablePathFollowsXdgDataHome) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // The text is copied because the pointer from getenv may not survive the setenv calls below.
    // The optional also keeps an unset variable apart from an empty one, so the right state can be
    // restored.
    std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;

    ::setenv("XDG_DATA_HOME", dir.file("xdg").c_str(), 1);
    EXPECT_EQ(FileUtils::defaultWritablePath(), dir.file("xdg/tandrelle/"));
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // A relative XDG_DATA_HOME is ignored and the path falls back to the home folder. Only the
    // tail is compared, since the home folder differs between machines.
    EXPECT_NE(FileUtils::defaultWritablePath().find("/.local/share/tandrelle/"), std::string::npos);

    if (previous)
        ::setenv("XDG_DATA_HOME", previous->c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

TEST_F(FileUtilsTest, WritesReplaceTheWholeFileAndLeaveNoTemporaryFile) {
    std::string path = dir.file("save.dat");
    // The first version is longer than the second, so leftover bytes would show if the file were
    // overwritten in place without being cut.
    EXPECT_TRUE(files->writeStringToFile("first version, rather long", path));
    EXPECT_TRUE(files->writeDataToFile({'n', 'e', 'w', 0, 'x'}, path));
    // The explicit length of 5 keeps the zero byte in the comparison.
    EXPECT_EQ(test_support::ReadWholeFile(path), std::string("new\0x", 5));
    EXPECT_TRUE(files->writeValueMapToFile({{"GDPR_AGREE", Value(true)}}, dir.file("settings.xml")));
    EXPECT_EQ(files->getValueMapFromFile(dir.file("settings.xml")).at("GDPR_AGREE"), Value(true));
    // The complete listing shows that no temporary file stayed behind.
    EXPECT_EQ(dir.list(), (std::vector<std::string>{"save.dat", "settings.xml"}));
}

TEST_F(FileUtilsTest, AWriteCutShortKeepsTheOldFile) {
    std::string path = dir.write("save.dat", "old contents");
    // 64 KiB against a limit of 4096 bytes, so the write cannot complete.
    const std::string big(64 * 1024, 'n');
    {
        // The inner block lifts the limit as soon as the write has been tried, so it does not
        // affect the checks or later tests.
        engine::testing::FileSizeLimit limit(4096);
        EXPECT_FALSE(writeFileAtomically(path, big));
    }
    EXPECT_EQ(test_support::ReadWholeFile(path), "old contents");
    EXPECT_EQ(dir.list(), std::vector<std::string>{"save.dat"});
    EXPECT_TRUE(Log::contains("cannot write " + path));
}

TEST_F(FileUtilsTest, AWriteThatCannotBeRenamedIntoPlaceLeavesNoTemporaryFile) {
    // The target is a folder with something in it, which a file cannot be renamed over. The
    // failure therefore comes at the last step, and the temporary file has to be removed.
    std::filesystem::create_directories(dir.file("occupied/inside"));
    EXPECT_FALSE(writeFileAtomically(dir.file("occupied"), "data"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("occupied/inside")));
    EXPECT_EQ(dir.list(), std::vector<std::string>{"occupied"});
}

TEST_F(FileUtilsTest, AWriteIntoAMissingFolderFails) {
    EXPECT_FALSE(writeFileAtomically(dir.file("no/such/folder/save.dat"), "data"));
    // The missing parents must not be created as a side effect.
    EXPECT_FALSE(std::filesystem::exists(dir.file("no")));
    EXPECT_TRUE(Log::contains("creating a temporary file failed"));
}

// Folder permissions do not bind root, so as root the write runs in a child process that has
// given up root for an ordinary user first (CI runs as root).
TEST_F(FileUtilsTest, AWriteIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
    namespace fs = std::filesystem;
    std::string path = dir.write("locked/save.dat", "old");
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    // The outer folder must be open to other users, or the child could not even reach the locked
    // one after giving up root, and the write would fail for the wrong reason.
    fs::permissions(dir.path(), readOnly | fs::perms::owner_write);
    fs::permissions(dir.file("locked"), readOnly);
    // Giving up root cannot be undone within a process, so it happens in a child and the test
    // process keeps its rights.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        // The group is changed first, because after setuid the process would no longer be allowed
        // to change it. Exit code 2 keeps a failure here apart from a write that wrongly
        // succeeded.
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(2);
        ::_exit(writeFileAtomically(path, "new") ? 1 : 0);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Write access comes back before the status checks, so that a failed check does not leave a
    // locked folder behind for clean-up.
    fs::permissions(dir.file("locked"), fs::perms::owner_all);
    // The exit code means something only if the child ended normally and not by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the write succeeded; 2: the child could not give up root";
    EXPECT_EQ(test_support::ReadWholeFile(path), "old");
    EXPECT_EQ(dir.list("locked"), std::vector<std::string>{"save.dat"});
}
