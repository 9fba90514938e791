/*
 * Checks the built-in game tables for the sizes, orderings and relations between values that index
 * arithmetic and lookups can rest on. Fixed numbers are compared where the exact value matters;
 * elsewhere only a relation is checked, such as a rising order or a positive price, so those
 * values can be retuned freely. The tests read through a pointer that the fixture fetches after
 * the shared set-up. The last two tests replace or override the shared instance, so they fetch it
 * again rather than use that pointer afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "GameTestFixture.h"

namespace {

class MetaInfoTest : public game_testing::GameTestFixture {
protected:
    // The base set-up runs first, so the pointer is taken from the instance that is current once
    // set-up is over.
    void SetUp() override {
        GameTestFixture::SetUp();
        meta_ = MetaInfo::GetInstance();
    }
    const MetaInfo* meta_ = nullptr;
};

TEST_F(MetaInfoTest, IsOneSharedInstanceWithTheTableSizesTheGameReliesOn) {
    EXPECT_EQ(MetaInfo::GetInstance(), meta_);
    EXPECT_EQ(meta_->itemPackages.size(), 4u);
    EXPECT_EQ(meta_->ballSkins.size(), 25u);
    EXPECT_EQ(meta_->languageCodes.size(), 16u);
    EXPECT_EQ(meta_->presentRewards.size(), 8u);
    EXPECT_EQ(meta_->continuePrices.size(), 10u);
    EXPECT_EQ(meta_->fakeNames.size(), 60u);
    EXPECT_EQ(meta_->fakeNations.size(), 4u);
    EXPECT_EQ(meta_->flagCodes.size(), 249u);
    EXPECT_EQ(meta_->adsPointSteps.size(), 3u);
    // The table length and its separately stored maximum must change together.
    EXPECT_EQ(meta_->reviewPromptAt.size(), static_cast<size_t>(meta_->reviewPromptMax));
    EXPECT_EQ(meta_->rewardPointRules, (std::vector<int>{1, 10, 5, 10, 2000}));
}

TEST_F(MetaInfoTest, ItemPackageRowSellsOneOfItsOwnItemForAPositivePrice) {
    for (size_t row = 0; row < meta_->itemPackages.size(); ++row) {
        // Each row is expected to hold a single 1 in its own column: row 2 must be {0, 0, 1, 0}.
        // Reordering the packages without their counts fails here.
        std::vector<int> expected(4, 0);
        expected[row] = 1;
        EXPECT_EQ(meta_->itemPackages[row].itemCounts, expected) << "row " << row;
        EXPECT_GT(meta_->itemPackages[row].price, 0) << "row " << row;
    }
}

TEST_F(MetaInfoTest, BallSkinRowIsFiveTimesSizeStepPlusKindAndEverySkinCostsTheSame) {
    for (int step = 0; step < 5; ++step)
        for (int kind = 0; kind < 5; ++kind) {
            // Rows are grouped by size step, then by kind: step 2, kind 3 is row 13.
            const BallSkin& skin = meta_->ballSkins[5 * step + kind];
            EXPECT_EQ(skin.kind, kind);
            EXPECT_EQ(skin.doubleRadius, meta_->ballSkins[5 * step].doubleRadius) << "one size a step";
            // Step 0 has no smaller neighbour; the left side of the || stops the lookup before it
            // would index row -5. Later steps must be strictly larger than the one before.
            EXPECT_TRUE(step == 0 || skin.doubleRadius > meta_->ballSkins[5 * (step - 1)].doubleRadius) << step;
            EXPECT_EQ(skin.price, meta_->ballSkins.front().price);
        }
    EXPECT_GT(meta_->ballSkins.front().price, 0);
}

TEST_F(MetaInfoTest, LanguageListStartsWithKoreanThenEnglish) {
    EXPECT_EQ(meta_->languageCodes.front(), "ko");
    EXPECT_EQ(meta_->languageCodes[1], "en");
    EXPECT_EQ(meta_->languageCodes[2], "ja");
    EXPECT_EQ(meta_->languageCodes.back(), "hi");
}

TEST_F(MetaInfoTest, PresentRowsGiveRubiesOrOneItem) {
    EXPECT_EQ(meta_->presentScoreStep, 50);
    // The first column is the ruby amount and the other four are item counts, so row 1 gives 10
    // rubies and row 3 gives one of the first item.
    EXPECT_EQ(meta_->presentRewards[1], (std::vector<int>{10, 0, 0, 0, 0}));
    EXPECT_EQ(meta_->presentRewards[3], (std::vector<int>{0, 1, 0, 0, 0}));
    EXPECT_EQ(meta_->presentRewards[7], (std::vector<int>{0, 0, 1, 0, 0}));
    for (const auto& row : meta_->presentRewards) EXPECT_EQ(row.size(), 5u);
}

TEST_F(MetaInfoTest, ContinuePricesClimbToTheirCap) {
    EXPECT_EQ(meta_->continuePrices.front(), 200);
    EXPECT_EQ(meta_->continuePrices.back(), 1100);
    // Equal neighbours pass this check, so the price may stay level but never fall.
    EXPECT_TRUE(std::is_sorted(meta_->continuePrices.begin(), meta_->continuePrices.end()));
}

TEST_F(MetaInfoTest, FakeNamesHaveExactlyTwoRepeats) {
    // The set drops duplicates, so 60 entries with 58 distinct names leave two repeats. Replacing
    // a repeated name with a new one changes this count.
    const std::set<std::string> distinct(meta_->fakeNames.begin(), meta_->fakeNames.end());
    EXPECT_EQ(distinct.size(), 58u);
    for (const std::string& name : meta_->fakeNames) EXPECT_FALSE(name.empty());
}

TEST_F(MetaInfoTest, FlagCodesAreDistinctSortedLowerCaseCountryCodes) {
    EXPECT_EQ(meta_->flagCodes.front(), "ad");
    EXPECT_EQ(meta_->flagCodes.back(), "zw");
    // The predicate matches a neighbouring pair that does not strictly rise, so finding none
    // proves both the sort order and the absence of duplicates.
    EXPECT_TRUE(std::adjacent_find(meta_->flagCodes.begin(), meta_->flagCodes.end(),
                                   [](const auto& a, const auto& b) { return a >= b; }) == meta_->flagCodes.end());
    for (const std::string& code : meta_->flagCodes)
        EXPECT_TRUE(code.size() == 2 && std::islower(code[0]) && std::islower(code[1])) << code;
    // The binary search depends on the strict order checked above. It makes sure that every nation
    // given to a recorded opponent has a flag code.
    for (const std::string& nation : meta_->fakeNations)
        EXPECT_TRUE(std::binary_search(meta_->flagCodes.begin(), meta_->flagCodes.end(), nation)) << nation;
}

TEST_F(MetaInfoTest, DerivedValuesFollowTheirSources) {
    EXPECT_FLOAT_EQ(meta_->nudgeSin, std::sin(meta_->nudgeAngle));
    EXPECT_FLOAT_EQ(meta_->nudgeCos, std::cos(meta_->nudgeAngle));
    EXPECT_LT(meta_->nudgeAngle, meta_->minAimAngle);
    EXPECT_EQ(meta_->cellSize.width, meta_->cellSize.height) << "square cells";
    // The board holds 13 columns and 14 block rows below its empty top rows.
    EXPECT_LE(13.f * meta_->cellSize.width, meta_->boardSize.width);
    // The height counts the empty top rows as well as the 14 block rows, so it has to follow when
    // TopEmptySize changes.
    EXPECT_FLOAT_EQ(meta_->boardSize.height, (meta_->TopEmptySize + 14.f) * meta_->cellSize.height);
    // The same margin is counted on both sides: with an origin x of 9 and cells of 54, 9 + 13 * 54
    // + 9 = 720.
    EXPECT_FLOAT_EQ(meta_->boardOrigin.x + 13.f * meta_->cellSize.width + meta_->boardOrigin.x,
                    meta_->boardSize.width) << "the grid is centred";
}

TEST_F(MetaInfoTest, EconomyAndPacingValuesAreConsistent) {
    EXPECT_EQ(meta_->StageCount, 4000);
    EXPECT_GT(meta_->randomMapCount, 0);
    EXPECT_TRUE(std::is_sorted(meta_->reviewPromptAt.begin(), meta_->reviewPromptAt.end()));
    // The limit is tied to the largest step, so raising that step alone fails here.
    EXPECT_EQ(meta_->adsPointLimit, *std::max_element(meta_->adsPointSteps.begin(), meta_->adsPointSteps.end()))
        << "one game of the longest kind reaches the limit";
    EXPECT_GT(meta_->treasureBoxInterval, 0);
    EXPECT_GT(meta_->treasureBoxRubies, 0);
    EXPECT_GT(meta_->rewardAdRubies, 0);
    ASSERT_EQ(meta_->starRates.size(), 3u);
    // The rates must rise from exactly 0 to exactly 1 across the three entries.
    EXPECT_TRUE(std::is_sorted(meta_->starRates.begin(), meta_->starRates.end()));
    EXPECT_FLOAT_EQ(meta_->starRates.front(), 0.f);
    EXPECT_FLOAT_EQ(meta_->starRates.back(), 1.f);
    EXPECT_GT(meta_->effectRepeatGuard, 0.f);
}

TEST_F(MetaInfoTest, ATestsOverrideLastsUntilTheResetBringsTheGamesValueBack) {
    // Copied by value before the override, so there is still a number to compare with after the
    // reset.
    const float versusTime = meta_->versusTime;
    MetaInfo::OverrideForTests().versusTime = 4.f;
    EXPECT_FLOAT_EQ(MetaInfo::GetInstance()->versusTime, 4.f);
    game_testing::ResetGameSingletons();
    EXPECT_FLOAT_EQ(MetaInfo::GetInstance()->versusTime, versusTime);
}

TEST_F(MetaInfoTest, ResetGivesAFreshInstanceWithTheSameValues) {
    // A copy rather than a reference, so the comparison does not depend on the instance that is
    // about to be reset.
    const std::vector<std::string> names = meta_->fakeNames;
    TemplateSingleton<MetaInfo>::ResetInstance();
    EXPECT_EQ(MetaInfo::GetInstance()->fakeNames, names);
}

}  // namespace
