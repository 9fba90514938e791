// Device settings (agreement, guide line, sound switches), the game-service menu's page state
// and the recorded-opponent helpers.

#include <gtest/gtest.h>

#include <algorithm>

#include "MainManagerTestSupport.h"
#include "audio/AudioManager.h"
#include "core/MetaInfo.h"

namespace {

using game_testing::MainManagerTest;

// Comparing the whole file text pins key order, spacing and the defaults of the other fields too,
// so adding, renaming or moving a device field breaks this test.
TEST_F(MainManagerTest, TheAgreementIsWrittenToTheDeviceFile) {
    EXPECT_FALSE(Main()->GetAgree_kr());
    Main()->SetAgree_Kr(true);
    EXPECT_TRUE(Main()->GetAgree_kr());
    EXPECT_EQ(ReadData("hardwareInfo.json"),
              R"({"agree_kr":true,"guideline":0,"sound_bgm":true,"sound_eff":true,"push":true})");
    // Device settings and player progress live in separate files, so a device setting must not
    // cause a user save.
    EXPECT_FALSE(UserFileWritten());
}

TEST_F(MainManagerTest, TheGuideLineIsWrittenOnlyWhenItChanges) {
    // The guide line already starts at 0, so setting 0 changes nothing and no device file may
    // appear in the data folder.
    Main()->SetGuideLine(0);
    EXPECT_FALSE(DeviceFileWritten());
    Main()->SetGuideLine(2);
    // This only shows that the value is non-zero; the exact 2 is checked on the device record
    // below.
    EXPECT_TRUE(Main()->GetGuideLine());
    EXPECT_EQ(Main()->GetDevice()->guideline, 2);
    EXPECT_TRUE(DeviceFileWritten());
}

TEST_F(MainManagerTest, TheSoundSwitchesReachTheSoundManagerAndTheDeviceFile) {
    Main()->SetSound_Bgm(false);
    Main()->SetSound_Eff(false);
    EXPECT_FALSE(Main()->GetSound_Bgm());
    EXPECT_FALSE(Main()->GetSound_Eff());
    EXPECT_FALSE(AudioManager::GetInstance()->IsBgmOn());
    EXPECT_FALSE(AudioManager::GetInstance()->IsEffOn());
    EXPECT_EQ(ReadData("hardwareInfo.json"),
              R"({"agree_kr":false,"guideline":0,"sound_bgm":false,"sound_eff":false,"push":true})");

    Main()->SetSound_Eff(true);
    EXPECT_TRUE(AudioManager::GetInstance()->IsEffOn());
}

TEST_F(MainManagerTest, TheSocialMenuPageCyclesAndItsToggleFlips) {
    // Index 0 answers -1, index 1 holds the page state, and 5 comes back as it was passed.
    EXPECT_EQ(Main()->GetSocialMedia(0), -1);
    EXPECT_EQ(Main()->GetSocialMedia(1), 0);
    EXPECT_EQ(Main()->GetSocialMedia(5), 5);
    Main()->ChangeSocialMedia(1);
    EXPECT_EQ(Main()->GetSocialMedia(1), 1);
    Main()->ChangeSocialMedia(1);
    EXPECT_EQ(Main()->GetSocialMedia(1), 0);
    // Neither 0 nor 7 may disturb the state of index 1, which two changes have just taken from 0
    // to 1 and back.
    Main()->ChangeSocialMedia(0);
    Main()->ChangeSocialMedia(7);
    EXPECT_EQ(Main()->GetSocialMedia(1), 0);
}

TEST_F(MainManagerTest, RecordedOpponentsGetATableNameWithANumberAndATableNation) {
    const MetaInfo* meta = MetaInfo::GetInstance();
    // The helpers pick at random, so many draws are needed for a value outside its range to show
    // up.
    for (int draw = 0; draw < 200; ++draw) {
        const std::string name = Main()->GetMultiFakeName();
        // Accepts a table name followed by at least one digit and nothing else: for an entry
        // "abc", "abc42" passes while "abc" and "abc4x" do not.
        const auto given = std::find_if(meta->fakeNames.begin(), meta->fakeNames.end(), [&](const std::string& n) {
            return name.rfind(n, 0) == 0 && name.size() > n.size() &&
                   std::all_of(name.begin() + n.size(), name.end(), ::isdigit);
        });
        // Must stop the test on failure, since the next line dereferences the iterator.
        ASSERT_NE(given, meta->fakeNames.end()) << name;
        EXPECT_LE(std::stoi(name.substr(given->size())), 999) << name;

        const std::string nation = Main()->GetMultiFakeNation();
        EXPECT_NE(std::find(meta->fakeNations.begin(), meta->fakeNations.end(), nation), meta->fakeNations.end());

        const int map = Main()->GetNormalMapRandomNum();
        EXPECT_GE(map, 51);
        EXPECT_LE(map, 100);
    }
}

}  // namespace
