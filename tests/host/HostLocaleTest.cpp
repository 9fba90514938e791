// The language, nation and country code the desktop host reports.

#include <gtest/gtest.h>

#include "core/MetaInfo.h"
#include "host/HostLocale.h"

namespace {

// Runs ResolveHostLocale over a table of language codes and full locale names and compares the
// language index, nation and country code it returns.
TEST(HostLocaleTest, LanguageCodesAndLocalesMapToTheGamesLanguages) {
    struct Case {
        const char* requested;
        int languageIndex;
        const char* nation;
        int countryCode;
    };
    // "zh" gives index 3 but "zh_TW" and "zh-HK" give 4, so the region can change the language. An
    // unknown "xx_YY" falls back to index 1 yet keeps nation "yy", with code 0.
    const std::vector<Case> cases{
        {"ko", 0, "kr", 450},         {"kr", 0, "kr", 450},         {"en_GB.UTF-8", 1, "gb", 234},
        {"ja_JP", 2, "jp", 440},      {"zh", 3, "cn", 460},         {"zh_TW.UTF-8", 4, "tw", 466},
        {"zh-HK", 4, "hk", 454},      {"pt-BR", 10, "br", 724},     {"de_CH.UTF-8@euro", 5, "ch", 0},
        {"hi", 15, "in", 404},        {"xx_YY", 1, "yy", 0},        {"C", 1, "us", 310},
    };
    // Uses the game's own list, so reordering it changes the expected indexes.
    const std::vector<std::string>& codes = MetaInfo::GetInstance()->languageCodes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        const HostLocale locale = ResolveHostLocale(c.requested, codes);
        EXPECT_EQ(locale.languageIndex, c.languageIndex);
        EXPECT_EQ(locale.nation, c.nation);
        EXPECT_EQ(locale.countryCode, c.countryCode);
    }
}

}  // namespace
