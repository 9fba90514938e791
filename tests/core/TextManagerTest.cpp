/*
 * Checks how the text table is read from a JSON asset and served by id. Each test writes its own
 * GameData/text.json, then either loads one language through the text manager or calls the file
 * manager's ReadText directly to see the raw list. An id is a position in the language's array, so
 * entries must keep their places even when one is unusable. Bad ids and missing languages are also
 * checked through the log.
 */
#include <gtest/gtest.h>

#include "GameTestFixture.h"

namespace {

// The three bytes of the UTF-8 byte order mark.
constexpr const char* kBom = "\xEF\xBB\xBF";

// Eleven texts per language so that id 10 exists; entry i reads "<language> <i>".
std::string LanguageArray(const std::string& language, int count = 11) {
    std::string array = "[";
    // The comma goes before each entry except the first, giving ["ko 0","ko 1",...].
    for (int i = 0; i < count; ++i) array += (i ? ",\"" : "\"") + language + " " + std::to_string(i) + "\"";
    return array + "]";
}

std::string TextTable() {
    // The Japanese list is deliberately short and has a number in the middle, which serves the
    // tests for non-text entries, ids past the end and reloading.
    return std::string(kBom) + "{\"ko\":" + LanguageArray("ko") + ",\n \"en\":" + LanguageArray("en") +
           ",\"ja\":[\"\xE3\x81\x82\",42,\"ja 2\"]}";
}

class TextManagerTest : public game_testing::GameTestFixture {
protected:
    TextManager& text() { return *TextManager::GetInstance(); }
};

TEST_F(TextManagerTest, LoadsTheRequestedLanguageById) {
    WriteAsset("GameData/text.json", TextTable());
    text().ReadTextData(MetaInfo::GetInstance()->languageCodes[1]);
    EXPECT_EQ(text().GetTextCount(), 11u);
    EXPECT_EQ(text().GetText(TEXT_REMATCH_REQUEST), "en 9");
    text().ReadTextData("ko");
    EXPECT_EQ(text().GetText(TEXT_VERSUS_NOTICE), "ko 10");
}

TEST_F(TextManagerTest, StrayBytesAfterTheClosingBraceAreIgnored) {
    // The explicit length of 17 (three control bytes and 14 letters and spaces) keeps the zero
    // byte and what follows; without it the string would end at the zero.
    WriteAsset("GameData/text.json", TextTable() + std::string("\r\n\0trailing bytes", 17));
    EXPECT_EQ(FileManager::GetInstance()->ReadText("en"), (std::vector<std::string>{
        "en 0", "en 1", "en 2", "en 3", "en 4", "en 5", "en 6", "en 7", "en 8", "en 9", "en 10"}));
}

TEST_F(TextManagerTest, AFileWithoutByteOrderMarkStillLoads) {
    WriteAsset("GameData/text.json", TextTable().substr(3));
    EXPECT_EQ(FileManager::GetInstance()->ReadText("ko").size(), 11u);
}

TEST_F(TextManagerTest, NonTextEntriesKeepTheirPlaceAsEmptyTexts) {
    WriteAsset("GameData/text.json", TextTable());
    // The 42 turns into an empty text instead of being dropped, so "ja 2" stays at index 2.
    EXPECT_EQ(FileManager::GetInstance()->ReadText("ja"), (std::vector<std::string>{"\xE3\x81\x82", "", "ja 2"}));
}

TEST_F(TextManagerTest, AnIdPastTheLoadedListIsEmpty) {
    WriteAsset("GameData/text.json", TextTable());
    text().ReadTextData("ja");
    // Only three Japanese texts are loaded, so this id lies past the end; the cast below covers a
    // negative id.
    EXPECT_EQ(text().GetText(TEXT_CONTINUE_QUESTION), "");
    EXPECT_EQ(text().GetText(static_cast<GlobalTextList>(-1)), "");
    EXPECT_TRUE(engine::Log::contains("no text with id 35"));
}

TEST_F(TextManagerTest, ALanguageMissingFromTheFileFallsBackToEnglish) {
    WriteAsset("GameData/text.json", TextTable());
    text().ReadTextData("tr");
    EXPECT_EQ(text().GetText(TEXT_EXIT_QUESTION), "en 8");
    EXPECT_TRUE(engine::Log::contains("no texts for \"tr\""));
}

TEST_F(TextManagerTest, AMissingOrBrokenFileLeavesNoTexts) {
    // No asset has been written yet, so this is the missing-file case.
    text().ReadTextData("en");
    EXPECT_EQ(text().GetTextCount(), 0u);
    EXPECT_EQ(text().GetText(TEXT_NOT_ENOUGH_RUBY), "");

    WriteAsset("GameData/text.json", std::string(kBom).append("{\"en\":[\"unterminated}"));
    text().ReadTextData("en");
    EXPECT_EQ(text().GetTextCount(), 0u);
}

TEST_F(TextManagerTest, ReloadingReplacesTheTexts) {
    WriteAsset("GameData/text.json", TextTable());
    text().ReadTextData("en");
    text().ReadTextData("ja");
    // Three, not 14: the second load replaces the 11 English texts instead of adding to them.
    EXPECT_EQ(text().GetTextCount(), 3u);
}

}  // namespace
