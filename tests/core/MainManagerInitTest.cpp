// Start-up of the game state manager: the identifier, the device settings and save files, the
// agreement inferred from an existing save, the text table, the random seed, the host
// introduction, and (over the shipped assets) the sprite sheets and sounds.

#include <gtest/gtest.h>

#include <cstdlib>

#include "AudioTestSupport.h"
#include "MainManagerTestSupport.h"
#include "audio/AudioManager.h"
#include "core/TextManager.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace {

using game_testing::MainManagerTest;

constexpr const char* kFreshDeviceFile =
    R"({"agree_kr":false,"guideline":0,"sound_bgm":true,"sound_eff":true,"push":true})";
constexpr const char* kSomeSave = R"({"saveCount":4,"gold":120})";

std::string CreatedUuidLogText() {
    for (const engine::LogLine& line : engine::Log::recent())
        if (line.text.rfind("Create UUID : ", 0) == 0) return line.text.substr(14);
    return "";
}

TEST_F(MainManagerTest, AFirstRunWritesTheFreshDeviceFileAndANewIdentifier) {
    EXPECT_TRUE(Main()->Init());

    EXPECT_EQ(ReadData("hardwareInfo.json"), kFreshDeviceFile);
    const std::string uuid = ReadData("UUID");
    EXPECT_TRUE(uuid.size() == 12 && uuid.find_first_not_of("0123456789ABCDEF") == std::string::npos) << uuid;
    EXPECT_EQ(Main()->uuid, uuid);
    EXPECT_EQ(std::stoi(uuid.substr(0, 2), nullptr, 16) % 2, 1) << "the node's first byte is odd";

    const std::string created = CreatedUuidLogText();
    ASSERT_EQ(created.size(), 36u) << "the log names the whole created text";
    EXPECT_EQ(created.substr(24), uuid);

    EXPECT_TRUE(Main()->firstLaunch);
    EXPECT_TRUE(Main()->initialised);
    EXPECT_FALSE(UserFileWritten()) << "a start-up does not save the player's record";
    EXPECT_EQ(User(), UserInfo{});
}

TEST_F(MainManagerTest, AnExistingIdentifierIsUsedUnchanged) {
    WriteData("UUID", "0A1B2C3D4E5F");
    Main()->Init();
    EXPECT_EQ(Main()->uuid, "0A1B2C3D4E5F");
    EXPECT_EQ(ReadData("UUID"), "0A1B2C3D4E5F");
    EXPECT_TRUE(CreatedUuidLogText().empty());
}

TEST_F(MainManagerTest, AnIdentifierFileWithoutAnIdentifierIsReplacedBeforeTheHostSeesIt) {
    WriteData("UUID", "not-twelve-hex\n{\"anything\":1}");
    Main()->Init();
    EXPECT_EQ(Main()->uuid.size(), 12u);
    EXPECT_EQ(ReadData("UUID"), Main()->uuid);
    EXPECT_FALSE(CreatedUuidLogText().empty());
    EXPECT_EQ(Host().Last(kRequestUUID).text, Main()->uuid);
}

TEST_F(MainManagerTest, TheHostLearnsTheAppNameVersionAndIdentifier) {
    WriteData("UUID", "0123456789AB");
    Main()->Init();
    EXPECT_EQ(Host().SentIds(), (std::vector<int>{kRequestAppName, kRequestAppVersion, kRequestUUID}));
    EXPECT_EQ(Host().Last(kRequestUUID).text, "0123456789AB");
}

struct FilesAtStart {
    const char* name;
    const char* deviceFile;  // null: no file
    const char* saveFile;    // null: no file
    bool firstLaunch;
    const char* deviceFileAfter;
};

class MainManagerStartFilesTest : public MainManagerTest, public ::testing::WithParamInterface<FilesAtStart> {};

TEST_P(MainManagerStartFilesTest, FirstLaunchAndAgreementFollowWhichFilesExisted) {
    const FilesAtStart& files = GetParam();
    if (files.deviceFile) WriteData("hardwareInfo.json", files.deviceFile);
    if (files.saveFile) WriteData("userInfo.json", files.saveFile);

    Main()->Init();

    EXPECT_EQ(Main()->firstLaunch, files.firstLaunch);
    EXPECT_EQ(ReadData("hardwareInfo.json"), files.deviceFileAfter);
    if (files.saveFile) {
        EXPECT_EQ(ReadData("userInfo.json"), files.saveFile) << "start-up does not rewrite the save";
        EXPECT_EQ(Main()->GetGold(), 120);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, MainManagerStartFilesTest,
    ::testing::Values(
        FilesAtStart{"none", nullptr, nullptr, true, kFreshDeviceFile},
        FilesAtStart{"saveOnly", nullptr, kSomeSave, false,
                     R"({"agree_kr":true,"guideline":0,"sound_bgm":true,"sound_eff":true,"push":true})"},
        FilesAtStart{"saveAndOldDeviceFile", R"({"guideline":1,"push":false})", kSomeSave, false,
                     R"({"agree_kr":true,"guideline":1,"sound_bgm":true,"sound_eff":true,"push":false})"},
        FilesAtStart{"saveAndRefusedAgreement", R"({"agree_kr":false})", kSomeSave, false, R"({"agree_kr":false})"},
        FilesAtStart{"deviceOnly", R"({"agree_kr":false, "push":false})", nullptr, false,
                     R"({"agree_kr":false, "push":false})"}),
    [](const ::testing::TestParamInfo<FilesAtStart>& info) { return std::string(info.param.name); });

TEST_F(MainManagerTest, TheDeviceFilesSoundSwitchesReachTheSoundManager) {
    WriteData("hardwareInfo.json", R"({"agree_kr":true,"sound_bgm":false,"sound_eff":false})");
    Main()->Init();
    EXPECT_FALSE(Main()->GetSound_Bgm());
    EXPECT_FALSE(AudioManager::GetInstance()->IsBgmOn());
    EXPECT_FALSE(AudioManager::GetInstance()->IsEffOn());
}

TEST_F(MainManagerTest, TheTextTableOfTheLanguageIndexIsLoaded) {
    WriteAsset("GameData/text.json", R"({"ko":["a","b","c"],"en":["x","y"],"ja":["z"]})");
    const struct {
        int languageIndex;
        size_t texts;
    } cases[] = {{0, 3}, {2, 1}, {99, 2}, {-1, 2}};
    for (const auto& c : cases) {
        MainManager::ResetInstance();
        Main()->languageIndex = c.languageIndex;
        Main()->InitTextFromFile();
        EXPECT_EQ(TextManager::GetInstance()->GetTextCount(), c.texts) << c.languageIndex;
    }
    EXPECT_TRUE(engine::Log::contains("language index 99 unknown"));
}

TEST_F(MainManagerTest, AFixedRandomSeedReplacesTheClock) {
    std::srand(7);
    const int expected = std::rand();
    Main()->SetRandomSeed(7);
    Main()->Init();
    EXPECT_EQ(std::rand(), expected);
}

TEST_F(MainManagerTest, WithoutAFixedSeedTheGeneratorIsSeededWithTheClockSeconds) {
    std::srand(static_cast<unsigned>(kNow));
    const int expected = std::rand();
    Main()->Init();
    EXPECT_EQ(std::rand(), expected);
}

TEST_F(MainManagerTest, TheUserRecordCanBeReloadedFromTheSaveFile) {
    Main()->Init();
    WriteData("userInfo.json", R"({"saveCount":9,"gold":42})");
    EXPECT_TRUE(Main()->InitUserInfoFromFile());
    EXPECT_EQ(Main()->GetGold(), 42);
    EXPECT_EQ(User().saveCount, 9);
}

// Over the generated asset tree: every sheet and every preloaded sound is found.
class MainManagerShippedAssetsTest : public MainManagerTest {
protected:
    void SetUp() override {
        MainManagerTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({TANDRELLE_DEFAULT_ASSETS_DIR});
    }
};

TEST_F(MainManagerShippedAssetsTest, StartUpLoadsEverySpriteSheetAndPreloadsTheSounds) {
    engine::Log::clearRecent();
    Main()->Init();

    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : {"clipping", "block", "frame", "ball", "flag", "gdpr", "1_main", "2_slide_menu",
                              "3_ingame", "4_shop", "5_result", "6_help", "7_pop"})
        EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded(std::string("pList/") + sheet + ".plist")) << sheet;
    EXPECT_TRUE(frames->hasSpriteFrame(Main()->GetBallImage(-1, 1)));
    EXPECT_EQ(AudioRecorder()->callsOf(engine::RecordingAudioBackend::CallType::OPEN).size(), 33u);
    EXPECT_FALSE(engine::Log::contains("not found"));
    EXPECT_GT(TextManager::GetInstance()->GetTextCount(), 0u);
}

}  // namespace
