// The tuning file and the tables built from it: what a file sets, what it refuses (a damaged
// file, a value of the wrong type or outside its range) and the defaults in their place; the
// round trip of a saved file; the board geometry and colour scheme built from the values.

#include <gtest/gtest.h>

#include "GameTestFixture.h"
#include "core/MetaInfo.h"
#include "core/TuningFile.h"

namespace {

class TuningFileTest : public game_testing::GameTestFixture {
protected:
    // Writes the text under the tuning file's real name in the test's data folder and reads it
    // back, checking the language against the game's own list.
    TuningRead Read(const std::string& text) {
        return ReadTuningFile(WriteData(kTuningFileName, text), MetaInfo::GetInstance()->languageCodes);
    }
};

// One row of the table test: the file's text, the values expected after reading and the number of
// warnings.
struct FileCase {
    const char* what;
    const char* text;
    TuningValues expected;
    size_t warnings;
};

// Starts from the defaults, so a case names only what differs from them. The parameter is a plain
// function pointer, so the lambdas passed here cannot capture anything.
TuningValues With(void (*change)(TuningValues&)) {
    TuningValues values;
    change(values);
    return values;
}

TEST_F(TuningFileTest, AFileSetsTheValuesInRangeAndRefusesTheRestWithAWarningEach) {
    // Values are refused one by one: with StageCount 4001 and TopEmptySize 3, the first falls back
    // to its default with one warning and the second is kept. Text that does not parse is refused
    // as a whole, so the cut-short file loses its valid StageCount of 10 as well and still gives
    // only one warning. A row whose expectation leaves out a value present in the text, such as
    // BlockColorType 1, relies on that value being the default.
    const FileCase cases[] = {
        {"empty object: all defaults", "{}", TuningValues(), 0},
        {"every value",
         R"({"StageCount": 120, "TopEmptySize": 2, "ScoreFirstRate": 0.4, "ScoreLineInter": 3,
             "starRates": [0.1, 0.5, 0.9], "language": "ja", "BlockColorType": 2})",
         With([](TuningValues& v) {
             v.StageCount = 120, v.TopEmptySize = 2.f, v.ScoreFirstRate = 0.4f, v.ScoreLineInter = 3;
             v.starRates = {0.1f, 0.5f, 0.9f}, v.language = "ja", v.BlockColorType = 2;
         }),
         0},
        {"the range ends", R"({"StageCount": 1, "TopEmptySize": 0, "BlockColorType": 1})",
         With([](TuningValues& v) { v.StageCount = 1, v.TopEmptySize = 0.f; }), 0},
        {"stage count above 4000", R"({"StageCount": 4001, "TopEmptySize": 3})",
         With([](TuningValues& v) { v.TopEmptySize = 3.f; }), 1},
        {"stage count 0 and empty rows beyond the screen", R"({"StageCount": 0, "TopEmptySize": 5})", TuningValues(),
         2},
        {"negative empty rows", R"({"TopEmptySize": -1})", TuningValues(), 1},
        {"colour scheme 3", R"({"BlockColorType": 3})", TuningValues(), 1},
        {"a number as text", R"({"StageCount": "120"})", TuningValues(), 1},
        {"falling star rates", R"({"starRates": [0.5, 0.2, 1]})", TuningValues(), 1},
        {"two star rates", R"({"starRates": [0.5, 1]})", TuningValues(), 1},
        {"a star rate above 1", R"({"starRates": [0, 0.6, 1.5]})", TuningValues(), 1},
        {"an unknown language", R"({"language": "xx", "ScoreLineInter": 4})",
         With([](TuningValues& v) { v.ScoreLineInter = 4; }), 1},
        {"not JSON", "StageCount = 10", TuningValues(), 1},
        {"cut short", R"({"StageCount": 10, "TopEmpty)", TuningValues(), 1},
        {"an array, not an object", "[1, 2, 3]", TuningValues(), 1},
    };
    for (const FileCase& c : cases) {
        const TuningRead read = Read(c.text);
        // A damaged file still counts as found; only the warnings tell it from a good one.
        EXPECT_TRUE(read.found) << c.what;
        EXPECT_EQ(read.values, c.expected) << c.what;
        EXPECT_EQ(read.warnings.size(), c.warnings) << c.what;
    }
}

TEST_F(TuningFileTest, NoFileIsTheDefaultsWithoutAWarningAndASavedFileReadsBackTheSame) {
    // Nothing is written under this name, so an absent file must be told apart from a broken one:
    // not found, and no warning.
    const TuningRead none = ReadTuningFile(DataDir() + "missing.json", MetaInfo::GetInstance()->languageCodes);
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.values, TuningValues());
    EXPECT_TRUE(none.warnings.empty());

    const TuningValues saved = With([](TuningValues& v) {
        v.StageCount = 77, v.TopEmptySize = 2.f, v.ScoreFirstRate = 0.35f, v.starRates = {0.f, 0.45f, 0.85f};
        v.language = "en", v.BlockColorType = 2;
    });
    // Stops here if the write fails, since the read below would then only report a missing file.
    ASSERT_TRUE(WriteTuningFile(TuningFilePath(), saved));
    const TuningRead read = ReadTuningFile(TuningFilePath(), MetaInfo::GetInstance()->languageCodes);
    // Compared for equality, so fractions such as 0.35 must be written with enough digits to give
    // back the same float.
    EXPECT_EQ(read.values, saved);
    EXPECT_TRUE(read.warnings.empty());
}

TEST_F(TuningFileTest, TheTablesAreBuiltWithTheValuesAndTheEmptyTopRowsMoveTheGridCorner) {
    const MetaInfo* defaults = MetaInfo::GetInstance();
    EXPECT_EQ(defaults->boardOrigin, engine::Vec2(9.f, 181.f));
    EXPECT_EQ(defaults->BlockColorType, 1);
    // The tables are rebuilt from the new values, so the instance is fetched again below and the
    // earlier pointer is not used after this.
    MetaInfo::UseTuning(With(
        [](TuningValues& v) { v.StageCount = 50, v.TopEmptySize = 2.f, v.ScoreLineInter = 5, v.BlockColorType = 2; }));
    const MetaInfo* tuned = MetaInfo::GetInstance();
    EXPECT_EQ(tuned->StageCount, 50);
    // 127 is 54 less than the default 181, the height of one row.
    EXPECT_EQ(tuned->boardOrigin, engine::Vec2(9.f, 127.f));
    // Two empty rows and 14 block rows make 16 rows of 54.
    EXPECT_EQ(tuned->boardSize, engine::Size(720.f, 16.f * 54.f));
    EXPECT_EQ(tuned->ScoreLineInter, 5);
    EXPECT_EQ(tuned->BlockColorType, 2);
    // A value that the tuning leaves alone keeps its default.
    EXPECT_EQ(tuned->starRates, TuningValues().starRates);
}

// Needs no fixture, because the check works only on the values and the language list passed to it.
TEST(TuningValuesTest, TheChecksNameEveryValueOutsideItsRangeAndFallingStarRates) {
    // A shorter list than the game's, so that "ja" counts as unknown here.
    const std::vector<std::string> codes = {"ko", "en"};
    EXPECT_TRUE(TuningProblems(TuningValues(), codes).empty());
    TuningValues wrong;
    wrong.StageCount = 4001;
    wrong.ScoreFirstRate = 0.f;
    // Each rate lies between 0 and 1; only the fall from 0.8 to 0.7 is wrong.
    wrong.starRates = {0.f, 0.8f, 0.7f};
    wrong.language = "ja";
    const std::vector<std::string> problems = TuningProblems(wrong, codes);
    // Must hold before the list is indexed. The order of the problems is part of the check too.
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_NE(problems[0].find("StageCount"), std::string::npos);
    EXPECT_NE(problems[1].find("ScoreFirstRate"), std::string::npos);
    EXPECT_NE(problems[2].find("starRates"), std::string::npos);
    EXPECT_NE(problems[3].find("language"), std::string::npos);
}

}  // namespace
