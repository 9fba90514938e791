// Smoke test over the generated asset tree: the shipped text table, maps and hard-block list
// read as the game reads them.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "GameTestFixture.h"

namespace {

class FileManagerShippedAssetsTest : public game_testing::GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({TANDRELLE_DEFAULT_ASSETS_DIR});
    }
};

TEST_F(FileManagerShippedAssetsTest, EveryLanguageHasATextForEveryIdTheGameShows) {
    for (const std::string& code : MetaInfo::GetInstance()->languageCodes) {
        TextManager::GetInstance()->ReadTextData(code);
        EXPECT_GT(TextManager::GetInstance()->GetTextCount(), static_cast<size_t>(TEXT_CONTINUE_QUESTION)) << code;
        EXPECT_FALSE(TextManager::GetInstance()->GetText(TEXT_EXIT_QUESTION).empty()) << code;
    }
    EXPECT_FALSE(engine::Log::contains("no texts for"));
}

// Text without its spaces, ordinary or no-break, which languages set differently.
std::string WithoutSpaces(std::string text) {
    for (const std::string space : {" ", "\u00A0"})
        for (size_t at = text.find(space); at != std::string::npos; at = text.find(space)) text.erase(at, space.size());
    return text;
}

// The fourth help page explains the thunder item: every language gives its factor as the item's
// picture shows it and a worked example of the rounding down that play does.
TEST_F(FileManagerShippedAssetsTest, TheThunderHelpTellsTheItemsRuleInEveryLanguage) {
    constexpr auto kThunderPage = static_cast<GlobalTextList>(TEXT_HELP_PAGE_FIRST + 3);
    const float scale = MetaInfo::GetInstance()->thunderHpScale;
    char factor[16];
    std::snprintf(factor, sizeof factor, "\u00D7%.2f", scale);
    const std::string example = "3\u2192" + std::to_string(static_cast<int>(std::floor(3 * scale)));
    for (const std::string& code : MetaInfo::GetInstance()->languageCodes) {
        TextManager::GetInstance()->ReadTextData(code);
        const std::string text = WithoutSpaces(TextManager::GetInstance()->GetText(kThunderPage));
        EXPECT_NE(text.find(factor), std::string::npos) << code << ": " << text;
        EXPECT_NE(text.find(example), std::string::npos) << code << ": " << text;
    }
}

TEST_F(FileManagerShippedAssetsTest, StageAndHundredBallMapsSelectAnExistingHardLayout) {
    const auto hard = FileManager::GetInstance()->ReadBlockHardFile();
    ASSERT_FALSE(hard->blockHardList.empty());
    const struct {
        int mode;
        int stage;
    } maps[] = {{0, 1}, {0, 4000}, {1, 1}, {1, MetaInfo::GetInstance()->randomMapCount}};
    for (const auto& m : maps) {
        const auto map = FileManager::GetInstance()->ReadMapFile(m.mode, m.stage);
        ASSERT_NE(map, nullptr) << m.mode << ":" << m.stage;
        EXPECT_GT(map->ballCount, 0);
        EXPECT_FALSE(map->blockCodes.empty());
        EXPECT_EQ(map->blockCodes.size() % 13, 0u);
        EXPECT_LT(static_cast<size_t>(map->hardBlockIndex), hard->blockHardList.size());
    }
}

}  // namespace
