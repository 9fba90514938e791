// The text table: byte-order mark, the 16 languages in the game's order and 62 texts each.

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <set>

#include "tests/assets/DataTestSupport.h"

namespace assetgen::testing {
namespace {

// The order counts: it is compared with the order of the members in the file.
const char* const kLanguageCodes[] = {"ko", "en", "ja", "zh-CN", "zh-TW", "de", "it", "es",
                                      "fr", "id", "pt", "vi",    "tr",    "th", "ru", "hi"};
// The ids run from 0 to 62.
constexpr int kTextCount = 63;
// Both ends belong to the range, 18 to 34, which makes 17 texts; loops over it use <=.
constexpr int kHelpFirst = 18;
constexpr int kHelpLast = 34;  // nine help pages and eight special-block explanations

// Counts characters in UTF-8 by skipping continuation bytes, those of the form 10xxxxxx. A Korean
// syllable takes three bytes and counts once.
size_t codePoints(const std::string& text) {
    size_t count = 0;
    for (unsigned char byte : text) count += (byte & 0xC0) != 0x80;
    return count;
}

class DataTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(GeneratedData::of(DataPart::Texts).written());
        raw = GeneratedData::of(DataPart::Texts).read("GameData/text.json");
        // substr(3) needs these bytes to exist. The length given below keeps the last brace: with
        // the brace at index 10, characters 3 to 10 are 8, which is 10 - 2.
        ASSERT_GE(raw.size(), 3u);
        // The game drops the first three bytes and ignores anything after the last brace.
        const std::string json = raw.substr(3, raw.rfind('}') - 2);
        // The flag turns malformed UTF-8 into a parse error; codePoints relies on valid text. The
        // document copies the strings, so it outlives the local json.
        document.Parse<rapidjson::kParseValidateEncodingFlag>(json.c_str());
        ASSERT_FALSE(document.HasParseError()) << rapidjson::GetParseError_En(document.GetParseError());
        ASSERT_TRUE(document.IsObject());
    }

    // Checks nothing itself: the language must exist, the id must be in range and the value must
    // be a string.
    std::string text(const char* language, int id) const { return document[language][id].GetString(); }

    // Kept whole because the document is parsed without the byte-order mark.
    std::string raw;
    rapidjson::Document document;
};

TEST_F(DataTextTest, StartsWithTheByteOrderMark) { EXPECT_EQ(raw.substr(0, 3), "\xEF\xBB\xBF"); }

// RapidJSON keeps members in file order and keeps repeated names, so one comparison catches a
// missing, extra, doubled or misplaced language.
TEST_F(DataTextTest, HoldsTheSixteenLanguagesInTheGamesOrder) {
    std::vector<std::string> keys;
    for (const auto& member : document.GetObject()) keys.push_back(member.name.GetString());
    EXPECT_EQ(keys, std::vector<std::string>(std::begin(kLanguageCodes), std::end(kLanguageCodes)));
}

TEST_F(DataTextTest, EveryLanguageHasEveryTextId) {
    for (const char* language : kLanguageCodes) {
        ASSERT_TRUE(document[language].IsArray()) << language;
        ASSERT_EQ(document[language].Size(), static_cast<unsigned>(kTextCount)) << language;
        for (int id = 0; id < kTextCount; ++id) {
            // Comes before text(), which needs a string; likewise the check for an empty value
            // comes before front() and back().
            ASSERT_TRUE(document[language][id].IsString()) << language << " " << id;
            const std::string value = text(language, id);
            ASSERT_FALSE(value.empty()) << language << " " << id;
            EXPECT_NE(value.front(), ' ') << language << " " << id;
            EXPECT_NE(value.back(), ' ') << language << " " << id;
        }
    }
}

// Each language says different things under different ids, and the help texts are its own
// words, not copies of another language.
TEST_F(DataTextTest, TextsAreDistinctAndTranslated) {
    for (const char* language : kLanguageCodes) {
        // A new set for each language: a repeat within one language fails, while two languages may
        // share a word.
        std::set<std::string> seen;
        for (int id = 0; id < kTextCount; ++id)
            EXPECT_TRUE(seen.insert(text(language, id)).second) << language << " " << id;
        // English is what the others are compared with, so it would fail against itself.
        if (std::string(language) == "en") continue;
        for (int id = kHelpFirst; id <= kHelpLast; ++id)
            EXPECT_NE(text(language, id), text("en", id)) << language << " " << id;
    }
}

TEST_F(DataTextTest, NonLatinLanguagesUseTheirScript) {
    for (const char* language : {"ko", "ja", "zh-CN", "zh-TW", "th", "ru", "hi"})
        for (int id = kHelpFirst; id <= kHelpLast; ++id) {
            const std::string value = text(language, id);
            // ASCII covers spaces, digits and punctuation too, so some is expected. Each such byte
            // is one character, so it can be set against codePoints: a text of 100 characters may
            // have at most 49.
            size_t ascii = 0;
            for (unsigned char byte : value) ascii += byte < 0x80;
            EXPECT_LT(ascii, codePoints(value) / 2) << language << " " << id;
        }
}

// The help popup shows its paragraphs in a 500 x 200 box at size 28.
TEST_F(DataTextTest, HelpTextsFitTheirBox) {
    // The limit is in characters, not bytes; otherwise scripts with three bytes to a character
    // would get a third of the room.
    for (const char* language : kLanguageCodes)
        for (int id = kHelpFirst; id <= kHelpLast; ++id)
            EXPECT_LE(codePoints(text(language, id)), 160u) << language << " " << id;
}

}  // namespace
}  // namespace assetgen::testing
