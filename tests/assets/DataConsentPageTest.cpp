// The consent information page that "learn more" opens: a whole HTML page with the game's
// privacy text in English, and a section in each other language that its address can name.

#include <string>

#include "tests/assets/DataTestSupport.h"

namespace assetgen::testing {
namespace {

TEST(DataConsentPageTest, IsAWholeEnglishPageOnPrivacyAdvertisingAndWithdrawingConsent) {
    ASSERT_TRUE(GeneratedData::of(DataPart::ConsentPage).written());
    const std::string page = GeneratedData::of(DataPart::ConsentPage).read("GdprServer/aosdesc.html");
    ASSERT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(page.find("</html>"), std::string::npos);
    EXPECT_NE(page.find("<html lang=\"en\">"), std::string::npos);
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
    for (const char* topic : {"<title>Tandrelle", "advertising identifier", "options menu", "withdraw"})
        EXPECT_NE(page.find(topic), std::string::npos) << topic;
    // True to what the game does: no play without consent, and withdrawing ends the game.
    for (const char* promise :
         {"can only play it with their consent", "cannot be played without", "the game ends at once"})
        EXPECT_NE(page.find(promise), std::string::npos) << promise;
    EXPECT_EQ(page.find("still see ads"), std::string::npos);
}

TEST(DataConsentPageTest, HoldsASectionInEveryLanguageBeforeTheEnglishDefault) {
    const std::string page = GeneratedData::of(DataPart::ConsentPage).read("GdprServer/aosdesc.html");
    const size_t english = page.find("<section id=\"en\" lang=\"en\">");
    ASSERT_NE(english, std::string::npos);
    for (const char* code :
         {"ko", "ja", "zh-CN", "zh-TW", "de", "it", "es", "fr", "id", "pt", "vi", "tr", "th", "ru", "hi"}) {
        const size_t section = page.find(std::string("<section class=\"language\" id=\"") + code + "\"");
        EXPECT_NE(section, std::string::npos) << code;
        EXPECT_LT(section, english) << code << " comes before the English default, which its address hides";
    }
}

}  // namespace
}  // namespace assetgen::testing
