#pragma once
// The tuning file ("tuning.json" in the data folder, or the file --tuning names): the tuning
// values as one JSON object, {"StageCount": 4000, "TopEmptySize": 1, "ScoreFirstRate": 0.55,
// "ScoreLineInter": 2, "starRates": [0, 0.6, 1], "language": "", "BlockColorType": 1}. A
// missing key keeps its default. A file that is not such an object is ignored as a whole; a
// value of the wrong type or outside its range is refused alone; each with a warning.

#include <string>
#include <vector>

#include "core/TuningValues.h"

inline constexpr const char* kTuningFileName = "tuning.json";

struct TuningRead {
    bool found = false;  // the file exists
    TuningValues values;
    std::vector<std::string> warnings;  // what was ignored or refused, also logged
};

// The data folder's tuning file.
std::string TuningFilePath();
// The values of the file at path; defaults where it has none or none that can be used.
TuningRead ReadTuningFile(const std::string& path, const std::vector<std::string>& languageCodes);
// The text ReadTuningFile reads back as the same values.
std::string TuningJson(const TuningValues& values);
// Writes the file whole (a temporary file renamed into place); false when it cannot.
bool WriteTuningFile(const std::string& path, const TuningValues& values);
