// The terms dictionary of the Korean agreement screen.

#include <set>
#include <string>

#include "engine/files/PlistReader.h"
#include "tests/assets/DataTestSupport.h"

namespace assetgen::testing {
namespace {

// Each test starts from a fresh fixture that reads the generated terms file, keeps its raw text in
// xml and parses that same text into dictionary. The tests then check the key set, the script of
// the values and a few required words. Only the markup test needs both forms, since it compares
// what is in the file with what the reader returns.
constexpr int kTermsParagraphs = 38;
constexpr int kUserInfoParagraphs = 15;

class DataTermsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(GeneratedData::of(DataPart::Terms).written());
        xml = GeneratedData::of(DataPart::Terms).read("res/agree/agree_k.xml");
        ASSERT_TRUE(engine::parsePlistDictionary(xml, dictionary, "agree_k.xml"));
    }

    std::string xml;
    engine::ValueMap dictionary;
};

// Decodes each three-byte UTF-8 sequence and stops at the first syllable in range. For EA B0 80
// the parts are 0xA000, 0xC00 and 0, which give 0xAC00, the first syllable. Text shorter than
// three bytes gives false.
bool hasHangul(const std::string& text) {
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        const unsigned char lead = text[i];
        if ((lead & 0xF0) != 0xE0) continue;
        const int codePoint = ((lead & 0x0F) << 12) | ((text[i + 1] & 0x3F) << 6) | (text[i + 2] & 0x3F);
        if (codePoint >= 0xAC00 && codePoint <= 0xD7A3) return true;  // Hangul syllables
    }
    return false;
}

TEST_F(DataTermsTest, HoldsExactlyTheKeysOfBothPanels) {
    std::set<std::string> expected;
    for (int n = 0; n < kTermsParagraphs; ++n) expected.insert("agree_content_" + std::to_string(n));
    for (int n = 0; n < kUserInfoParagraphs; ++n) expected.insert("user_content_" + std::to_string(n));
    std::set<std::string> keys;
    // Comparing whole sets catches extra keys as well as absent ones. Numbering starts at 0, so
    // the last names are agree_content_37 and user_content_14.
    for (const auto& [key, value] : dictionary) keys.insert(key);
    EXPECT_EQ(keys, expected);
}

TEST_F(DataTermsTest, EveryParagraphIsKoreanText) {
    for (const auto& [key, value] : dictionary) {
        ASSERT_EQ(value.getType(), engine::Value::Type::STRING) << key;
        EXPECT_TRUE(hasHangul(value.asString())) << key;
    }
}

TEST_F(DataTermsTest, NamesTheMakerAndTheGame) {
    EXPECT_NE(dictionary["agree_content_0"].asString().find("Tandrelle"), std::string::npos);
    EXPECT_NE(dictionary["agree_content_1"].asString().find("반토렐"), std::string::npos);
    EXPECT_NE(dictionary["user_content_1"].asString().find("반토렐"), std::string::npos);
}

// The terms quote a document title in angle brackets; it must come back from the reader whole.
TEST_F(DataTermsTest, MarkupCharactersInTheTextSurviveTheFile) {
    EXPECT_NE(xml.find("&lt;"), std::string::npos);
    bool quoted = false;
    for (const auto& [key, value] : dictionary)
        quoted |= value.asString().find("<개인정보 처리 안내>") != std::string::npos;
    EXPECT_TRUE(quoted);
}

}  // namespace
}  // namespace assetgen::testing
