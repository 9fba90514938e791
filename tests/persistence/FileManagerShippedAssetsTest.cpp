// Smoke test over the generated asset tree: the shipped text table, maps and hard-block list
// read as the game reads them.

#include <gtest/gtest.h>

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
