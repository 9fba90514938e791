// The consent information page that "learn more" opens: a whole HTML page with the game's
// privacy text in English.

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
}

}  // namespace
}  // namespace assetgen::testing
