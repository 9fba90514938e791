/*
 * Checks the two small files kept for the device: the settings record, with its defaults and its
 * report of an absent agreement, and the identifier file, which holds twelve hex digits. It also
 * checks the generator of full identifiers, once with a fixed time and once with the clock.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "GameTestFixture.h"
#include "persistence/UuidCreator.h"

namespace {

class HardFileTest : public game_testing::GameTestFixture {
protected:
    FileManager& files() { return *FileManager::GetInstance(); }
};

TEST_F(HardFileTest, AFreshRecordIsWrittenExactly) {
    ASSERT_TRUE(files().WriteHardFile(HardwareInfo()));
    EXPECT_EQ(ReadData("hardwareInfo.json"),
              "{\"agree_kr\":false,\"guideline\":0,\"sound_bgm\":true,\"sound_eff\":true,\"push\":true}");
}

TEST_F(HardFileTest, ARecordSurvivesTheRoundTrip) {
    // Taken in the order the record is written, these values all differ from a fresh record's, so
    // a member lost on the way would come back as its default and show.
    const HardwareInfo device{true, 3, false, false, false};
    files().WriteHardFile(device);
    bool lackedAgree = false;
    EXPECT_EQ(*files().ReadHardFile(&lackedAgree), device);
    EXPECT_FALSE(lackedAgree);
}

TEST_F(HardFileTest, AMissingFileIsNullAndSaysNothingAboutTheAgreement) {
    bool lackedAgree = false;
    EXPECT_EQ(files().ReadHardFile(&lackedAgree), nullptr);
    EXPECT_FALSE(lackedAgree);
}

TEST_F(HardFileTest, MembersPresentOverlayTheDefaultsAndAMissingAgreementIsReported) {
    HardwareInfo agreed;
    agreed.agree_kr = true;
    HardwareInfo quiet;
    quiet.sound_bgm = false;
    quiet.guideline = 1;
    // The expected member is a reference; the HardwareInfo() temporaries bound to it inside the
    // braces live as long as the array. In the last row agree_kr has the wrong type: it counts as
    // present, so nothing is reported, but its value stays the default.
    const struct {
        const char* text;
        const HardwareInfo& expected;
        bool lacksAgree;
    } cases[] = {
        {"{\"agree_kr\":true}", agreed, false},
        {"{\"guideline\":1,\"sound_bgm\":false}", quiet, true},
        {"not json", HardwareInfo(), true},
        {"{\"agree_kr\":1,\"push\":\"no\"}", HardwareInfo(), false},
    };
    for (const auto& c : cases) {
        WriteData("hardwareInfo.json", c.text);
        bool lackedAgree = false;
        const auto device = files().ReadHardFile(&lackedAgree);
        ASSERT_NE(device, nullptr) << c.text;
        EXPECT_EQ(*device, c.expected) << c.text;
        EXPECT_EQ(lackedAgree, c.lacksAgree) << c.text;
    }
}

TEST_F(HardFileTest, TheIdentifierFileIsReadAsItsFirstLineWhenThatIsAnIdentifier) {
    EXPECT_EQ(files().ReadUUID(), "");
    const struct {
        const char* content;
        const char* identifier;  // what the game keeps; empty: treated as missing
    } cases[] = {
        {"0A1B2C3D4E5F\nsecond line", "0A1B2C3D4E5F"},
        {"0a1b2c3d4e5f", "0a1b2c3d4e5f"},
        {"not-hex at all\nsecond line", ""},
        {"0A1B2C3D4E5", ""},
        {"0A1B2C3D4E5F0", ""},
        {"0A1B2C3D4E5G", ""},
        {"{\"uuid\":\"x\"}", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        WriteData("UUID", c.content);
        EXPECT_EQ(files().ReadUUID(), c.identifier) << c.content;
    }
    // All of these are hex digits, so only the length can rule them out.
    WriteData("UUID", std::string(150, 'A'));
    EXPECT_EQ(files().ReadUUID(), "");
}

TEST_F(HardFileTest, TheIdentifierIsWrittenWithoutALineBreak) {
    ASSERT_TRUE(files().WriteUUID("0123456789AB"));
    EXPECT_EQ(ReadData("UUID"), "0123456789AB");
    EXPECT_EQ(files().ReadUUID(), "0123456789AB");
}

TEST_F(HardFileTest, ANewIdentifierFollowsTheVersionOneLayout) {
    char text[kUuidTextSize];
    // The arguments are seconds and microseconds. In units of 100 ns since 1582 they give
    // 139192928001234560, or 1EE833B04C29680 in hex, which the text carries low part first:
    // 04C29680, 833B, then 1EE after the version digit 1.
    ASSERT_TRUE(M_Create_UUID(text, 1700000000, 123456));
    EXPECT_STREQ(text, "04C29680-833B-11EE-AF2E-F9262259A627");
}

TEST_F(HardFileTest, AClockBasedIdentifierEndsInTwelveUpperCaseHexDigitsWithAnOddFirstByte) {
    char text[kUuidTextSize];
    ASSERT_TRUE(M_Create_UUID(text));
    const std::string uuid(text);
    ASSERT_EQ(uuid.size(), 36u);
    for (size_t i : {8u, 13u, 18u, 23u}) EXPECT_EQ(uuid[i], '-') << uuid;
    EXPECT_EQ(uuid[14], '1') << uuid;
    const std::string node = uuid.substr(24);
    for (char digit : node) EXPECT_TRUE(std::isxdigit(digit) && !std::islower(digit)) << uuid;
    // An odd first byte marks a node that is not a network card's address; F9 in the test above is
    // 249.
    EXPECT_EQ(std::stoi(node.substr(0, 2), nullptr, 16) % 2, 1) << uuid;
}

}  // namespace
