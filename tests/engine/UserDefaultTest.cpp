/*
 * Exercises a key-value settings store that lives in a plist file in the writable folder:
 * defaults, writing on each change, restarts, damaged files and failed writes. The fixture points
 * FileUtils at a temporary folder and then drops the UserDefault singleton, so the first
 * getInstance() of a test opens a store there. Results are checked from two sides: through the
 * getters, often after restart(), and through the files on disk. A restart replaces the store, so
 * tests go on with the pointer it returns.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "FileTestSupport.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PlistReader.h"
#include "engine/files/UserDefault.h"

using namespace engine;

namespace {

class UserDefaultTest : public engine::testing::QuietLogTest {
protected:
    // The writable path has to be set before the test's first getInstance(), since the store takes
    // its file path from it.
    void SetUp() override {
        QuietLogTest::SetUp();
        FileUtils::reset();
        FileUtils::getInstance()->setWritablePath(dir.path());
        UserDefault::reset();
    }
    void TearDown() override {
        UserDefault::reset();
        FileUtils::reset();
        QuietLogTest::TearDown();
    }

    // A restart of the app: the store is read again from its file.
    static UserDefault* restart() {
        UserDefault::reset();
        return UserDefault::getInstance();
    }

    // Parses the file without going through the store, so it shows what reached the disk and not
    // what is only in memory.
    ValueMap fileContents() const {
        ValueMap map;
        parsePlistDictionary(test_support::ReadWholeFile(dir.file(UserDefault::FILE_NAME)), map, "settings");
        return map;
    }

    // gtest builds a new fixture for each test, so each starts with its own folder, which outlives
    // TearDown().
    test_support::TempFolder dir;
};

}  // namespace

TEST_F(UserDefaultTest, UnsetKeysGiveTheDefaults) {
    UserDefault* store = UserDefault::getInstance();
    EXPECT_TRUE(store->getBoolForKey("GDPR_CHECK_ON", true));
    EXPECT_FALSE(store->getBoolForKey("GDPR_AGREE"));
    EXPECT_EQ(store->getIntegerForKey("launches", 7), 7);
    EXPECT_FLOAT_EQ(store->getFloatForKey("volume", 0.5f), 0.5f);
    EXPECT_EQ(store->getStringForKey("GDPR_COUNTRY"), "");
    EXPECT_EQ(store->getFilePath(), dir.file("UserDefault.xml"));
    EXPECT_FALSE(std::filesystem::exists(store->getFilePath())) << "reading alone writes nothing";
}

TEST_F(UserDefaultTest, EveryChangeIsWrittenAtOnceAndSurvivesARestart) {
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("GDPR_COUNTRY", "de");
    store->setBoolForKey("GDPR_CHECK_ON", false);
    store->setBoolForKey("GDPR_AGREE", true);
    store->setIntegerForKey("launches", -3);
    store->setFloatForKey("volume", 0.1f);

    // Neither flush() nor a restart has come before this read, so the setters themselves must have
    // written the file.
    ValueMap written = fileContents();
    EXPECT_EQ(written["GDPR_COUNTRY"], Value("de"));
    EXPECT_EQ(written["GDPR_CHECK_ON"], Value(false));
    EXPECT_EQ(written["launches"], Value(-3));

    store = restart();
    EXPECT_EQ(store->getStringForKey("GDPR_COUNTRY"), "de");
    // The default passed here is the opposite of the stored value, so a lost key would fail the
    // check.
    EXPECT_FALSE(store->getBoolForKey("GDPR_CHECK_ON", true));
    EXPECT_TRUE(store->getBoolForKey("GDPR_AGREE", false));
    EXPECT_EQ(store->getIntegerForKey("launches"), -3);
    // Compared exactly: 0.1f has no finite binary form, so the file must hold enough digits to
    // give the same float back.
    EXPECT_EQ(store->getFloatForKey("volume"), 0.1f);
    EXPECT_EQ(dir.list(), (std::vector<std::string>{"UserDefault.xml", "UserDefault.xml.bak"}));
}

// The consent answers are kept like the save: a damaged file is set aside with a number of its
// own and the previous version is read.
TEST_F(UserDefaultTest, ADamagedFileIsKeptAsideAndThePreviousVersionRead) {
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("GDPR_COUNTRY", "de");
    store->setBoolForKey("GDPR_AGREE", true);
    // The backup is one write behind the file. Without this third write it would hold the country
    // but not GDPR_AGREE.
    store->setIntegerForKey("launches", 1);  // the backup now holds both answers
    for (const char* damage : {"<plist><dict><key>GDPR_AGREE", "not xml at all"}) {
        dir.write(UserDefault::FILE_NAME, damage);
        store = restart();
        EXPECT_TRUE(store->getBoolForKey("GDPR_AGREE")) << damage;
        EXPECT_EQ(store->getStringForKey("GDPR_COUNTRY"), "de");
        EXPECT_TRUE(Log::contains("cannot be read; kept as"));
        // Puts a readable file back for the next round to damage. That round passes only if this
        // write left both answers in the backup.
        store->setBoolForKey("GDPR_CHECK_ON", true);  // a write from the previous version
    }
    EXPECT_EQ(test_support::ReadWholeFile(dir.file("UserDefault.xml.damaged")), "<plist><dict><key>GDPR_AGREE");
    EXPECT_EQ(test_support::ReadWholeFile(dir.file("UserDefault.xml.damaged.2")), "not xml at all")
        << "the second damage keeps the first";
}

TEST_F(UserDefaultTest, ABackupThatCannotBeMadeIsWarnedOfAndTheWriteStillHappens) {
    UserDefault* store = UserDefault::getInstance();
    store->setBoolForKey("GDPR_AGREE", true);
    // The folder has a subfolder in it, so it cannot simply be replaced by a backup file.
    std::filesystem::create_directories(dir.file("UserDefault.xml.bak/in-the-way"));
    store->setBoolForKey("GDPR_CHECK_ON", true);
    EXPECT_TRUE(Log::contains("cannot keep the backup"));
    EXPECT_TRUE(restart()->getBoolForKey("GDPR_CHECK_ON"));
}

TEST_F(UserDefaultTest, ALaterValueReplacesTheEarlierOneWhateverItsType) {
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("key", 12);
    // The characters & < > have to be escaped in the XML to come back unchanged after the restart.
    store->setStringForKey("key", "text & <more>");
    store = restart();
    EXPECT_EQ(store->getStringForKey("key"), "text & <more>");
    store->setStringForKey("number", "12");
    EXPECT_EQ(store->getIntegerForKey("number"), 12) << "lenient conversion";
}

TEST_F(UserDefaultTest, ADamagedFileStartsFromDefaultsAndIsRewrittenOnTheNextChange) {
    // The key and its value are complete but the dict is never closed. Nothing of such a file is
    // used, and with no backup in the folder the getter falls back to false.
    dir.write(UserDefault::FILE_NAME, "<plist><dict><key>GDPR_AGREE</key><true/>");
    UserDefault* store = UserDefault::getInstance();
    EXPECT_FALSE(store->getBoolForKey("GDPR_AGREE"));
    EXPECT_TRUE(Log::contains("starting with defaults"));

    store->setBoolForKey("GDPR_AGREE", true);
    EXPECT_EQ(fileContents()["GDPR_AGREE"], Value(true));
}

TEST_F(UserDefaultTest, AFailedWriteIsRetriedByFlush) {
    UserDefault* store = UserDefault::getInstance();
    // A folder where the file belongs makes the rename into place fail.
    std::filesystem::create_directories(dir.file("UserDefault.xml/blocker"));
    store->setBoolForKey("GDPR_AGREE", true);
    EXPECT_FALSE(store->flush());
    EXPECT_TRUE(store->getBoolForKey("GDPR_AGREE")) << "kept in memory";

    std::filesystem::remove_all(dir.file("UserDefault.xml"));
    // The change that failed to be written is still pending, so flush() writes it without another
    // set call.
    EXPECT_TRUE(store->flush());
    EXPECT_TRUE(restart()->getBoolForKey("GDPR_AGREE"));
}
