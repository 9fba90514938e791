#pragma once
// The few tuning values a designer may change without a new build: the stage count, the empty
// rows above the top block row, the star-score constants, the language and the block colour
// scheme. They come from a tuning file at start-up and are built into MetaInfo then; MetaInfo
// itself still never changes after construction. Every value has one row in the table of
// ranges, read by the file reader, the tuning screen and the checks alike.

#include <string>
#include <vector>

struct TuningValues {
    int StageCount = 4000;
    float TopEmptySize = 1.f;
    float ScoreFirstRate = 0.55f;
    int ScoreLineInter = 2;
    std::vector<float> starRates{0.f, 0.6f, 1.f};  // one, two and three stars
    std::string language;                          // a code of MetaInfo::languageCodes; empty = the device's
    int BlockColorType = 1;

    bool operator==(const TuningValues&) const = default;
};

// One number of the tuning values, with the range it may take and the step the screen moves it by.
struct TuningField {
    const char* key;  // its name in the tuning file and on the screen
    double min;
    double max;
    double step;
    double (*get)(const TuningValues&);
    void (*set)(TuningValues&, double);
};

// The numeric values in screen order: StageCount, TopEmptySize (0 to 4 rows: each row moves the
// grid's corner down a cell, and at 4 it is still on the screen), ScoreFirstRate,
// ScoreLineInter, the three starRates, BlockColorType. The language is apart: a list of codes.
const std::vector<TuningField>& TuningFields();
const TuningField* FindTuningField(const std::string& key);

// Whether value lies in the field's range.
bool IsInRange(const TuningField& field, double value);
// The reasons the values cannot be used, one line each; empty when they can. The star rates
// must also not fall from one star to the next, and the language must be one the game has.
std::vector<std::string> TuningProblems(const TuningValues& values, const std::vector<std::string>& languageCodes);
