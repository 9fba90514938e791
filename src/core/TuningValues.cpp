/*
 * Holds the table that describes each numeric tuning value and the checks built on it. A row pairs
 * a key and range with a getter and setter, so callers can read, limit and change any number
 * without knowing its member or type. IsInRange judges one number; TuningProblems runs it over the
 * whole table and adds the rules that one row cannot express.
 */
#include "core/TuningValues.h"

#include <cmath>
#include <cstdio>

namespace {

// Nearest whole number, halves away from zero. A plain cast to int would turn 2.9999999 into 2.
double Round(double value) { return std::lround(value); }

// The star rate of star `index`, as a field.
template <int index>
TuningField StarRateField(const char* key) {
    // The index is a template argument so that the lambdas capture nothing; only then do they
    // convert to the plain function pointers of TuningField. Neither checks the vector's size, so
    // starRates must already hold three entries.
    return {key,
            0.,
            1.,
            0.05,
            [](const TuningValues& v) { return static_cast<double>(v.starRates[index]); },
            [](TuningValues& v, double x) { v.starRates[index] = static_cast<float>(x); }};
}

std::string Describe(double value) {
    char text[32];
    // %g keeps the messages short: 4000 prints as 4000 and the float 0.55 as 0.55, not its long
    // binary expansion.
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace

const std::vector<TuningField>& TuningFields() {
    // Built on the first call and kept until the program ends, so the pointers FindTuningField
    // gives out stay valid.
    static const std::vector<TuningField> fields = {
        {"StageCount", 1., 4000., 1., [](const TuningValues& v) { return static_cast<double>(v.StageCount); },
         [](TuningValues& v, double x) { v.StageCount = static_cast<int>(Round(x)); }},
        {"TopEmptySize", 0., 4., 1., [](const TuningValues& v) { return static_cast<double>(v.TopEmptySize); },
         [](TuningValues& v, double x) { v.TopEmptySize = static_cast<float>(x); }},
        {"ScoreFirstRate", 0.05, 1., 0.05, [](const TuningValues& v) { return static_cast<double>(v.ScoreFirstRate); },
         [](TuningValues& v, double x) { v.ScoreFirstRate = static_cast<float>(x); }},
        {"ScoreLineInter", 0., 20., 1., [](const TuningValues& v) { return static_cast<double>(v.ScoreLineInter); },
         [](TuningValues& v, double x) { v.ScoreLineInter = static_cast<int>(Round(x)); }},
        StarRateField<0>("starRates1"),
        StarRateField<1>("starRates2"),
        StarRateField<2>("starRates3"),
        {"BlockColorType", 1., 2., 1., [](const TuningValues& v) { return static_cast<double>(v.BlockColorType); },
         [](TuningValues& v, double x) { v.BlockColorType = static_cast<int>(Round(x)); }},
    };
    return fields;
}

const TuningField* FindTuningField(const std::string& key) {
    for (const TuningField& field : TuningFields())
        if (key == field.key) return &field;
    // "language" and the file's array key "starRates" end here too, as neither is a row of the
    // table.
    return nullptr;
}

bool IsInRange(const TuningField& field, double value) {
    // The slack absorbs float rounding at the limits: for a maximum of 1, 1.0000001 passes and
    // 1.00001 does not. NaN and infinity are outside every range.
    return std::isfinite(value) && value >= field.min - 1e-6 && value <= field.max + 1e-6;
}

std::vector<std::string> TuningProblems(const TuningValues& values, const std::vector<std::string>& languageCodes) {
    std::vector<std::string> problems;
    if (values.starRates.size() != 3) {
        problems.push_back("starRates needs three rates");
        // Leaves at once, because the star rows' getters below would read past a shorter vector.
        return problems;
    }
    for (const TuningField& field : TuningFields()) {
        const double value = field.get(values);
        if (!IsInRange(field, value))
            problems.push_back(std::string(field.key) + " " + Describe(value) + " is outside " + Describe(field.min) +
                               " to " + Describe(field.max));
    }
    // Each rate may be in range and the set still wrong: 0, 0.7, 0.6 is caught only here.
    if (values.starRates[1] < values.starRates[0] || values.starRates[2] < values.starRates[1])
        problems.push_back("starRates must not fall from one star to the next");
    if (!values.language.empty()) {
        bool known = false;
        // The code must match exactly, case included; an empty list of codes makes every named
        // language a problem.
        for (const std::string& code : languageCodes) known = known || code == values.language;
        if (!known) problems.push_back("language \"" + values.language + "\" is not one of the game's");
    }
    return problems;
}
