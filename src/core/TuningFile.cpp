/*
 * Reads the designer's tuning values from a JSON file and writes them back. Reading starts from a
 * TuningRead full of defaults and lets three readers (plain numbers, star rates, language)
 * overwrite only what passes its check, so the result is usable whatever the file holds. The
 * ranges come from TuningFields and the language check from TuningProblems, which keeps the file
 * under the same rules as the other users of that table. Refusals are gathered in the result as
 * well as logged.
 */
#include "core/TuningFile.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>

#include "engine/base/Log.h"
#include "engine/files/AtomicWrite.h"
#include "engine/files/FileUtils.h"
#include "persistence/JsonFileSupport.h"

namespace {

constexpr const char* kLogTag = "Tuning";
// Far more than the handful of keys needs; it bounds how much of a wrong file is read into memory.
constexpr size_t kMaxTuningBytes = 64 * 1024;

// The float as the short decimal a designer typed (0.35, not 0.3499999940395355); it reads
// back as the same float.
double Decimal(float value) { return std::round(static_cast<double>(value) * 1e4) / 1e4; }

// The path goes to the log only; the stored warning is the bare text.
void Warn(TuningRead& read, const std::string& path, const std::string& text) {
    engine::Log::warning(kLogTag, "%s: %s", path.c_str(), text.c_str());
    read.warnings.push_back(text);
}

// The numbers of the file: each one of its field's type and range, or refused.
void ReadNumbers(const rapidjson::Value& file, TuningRead& read, const std::string& path) {
    // Going by the table rather than by the file means a key the table does not know is passed
    // over without a warning.
    for (const TuningField& field : TuningFields()) {
        const std::string key = field.key;
        // The table has one row per star (starRates1 to starRates3), but the file holds them as
        // one array.
        if (key.rfind("starRates", 0) == 0) continue;  // an array of its own, below
        const rapidjson::Value* value = json_file::FindMember(file, field.key);
        if (!value) continue;
        if (!value->IsNumber()) {
            Warn(read, path, key + " is not a number; the default is kept");
        } else if (!IsInRange(field, value->GetDouble())) {
            Warn(read, path,
                 key + " " + json_file::ToCompactString(*value) + " is outside its range; the default is kept");
        } else {
            // The field's setter converts to the member's type: a StageCount of 2.5 is stored as
            // 3, while 5000 never gets here and leaves 4000.
            field.set(read.values, value->GetDouble());
        }
    }
}

// Takes all three rates or none, since they only make sense together. [0, 0.6, 1] is stored; [0,
// 1.2, 1] leaves two taken and [0, 0.7, 0.6] falls, so both are refused.
void ReadStarRates(const rapidjson::Value& file, TuningRead& read, const std::string& path) {
    const rapidjson::Value* rates = json_file::FindMember(file, "starRates");
    if (!rates) return;
    std::vector<float> taken;
    if (rates->IsArray() && rates->Size() == 3)
        for (const rapidjson::Value& rate : rates->GetArray())
            if (rate.IsNumber() && rate.GetDouble() >= 0. && rate.GetDouble() <= 1.)
                taken.push_back(static_cast<float>(rate.GetDouble()));
    // The size test must stay first: it guards the indexing after it. Equal neighbours are
    // allowed.
    if (taken.size() != 3 || taken[1] < taken[0] || taken[2] < taken[1]) {
        Warn(read, path, "starRates needs three rates from 0 to 1 that never fall; the defaults are kept");
        return;
    }
    read.values.starRates = taken;
}

void ReadLanguage(const rapidjson::Value& file, TuningRead& read, const std::string& path,
                  const std::vector<std::string>& languageCodes) {
    const rapidjson::Value* language = json_file::FindMember(file, "language");
    if (!language) return;
    // Everything but the language stays at its default, so a problem reported for the candidate
    // can only be the language. This relies on the defaults passing the checks themselves.
    TuningValues candidate;
    if (language->IsString()) candidate.language = language->GetString();
    // The type is tested again because a value that is not a string leaves the candidate's
    // language empty, which TuningProblems accepts.
    if (!language->IsString() || !TuningProblems(candidate, languageCodes).empty()) {
        Warn(read, path,
             "language " + json_file::ToCompactString(*language) + " is not one of the game's; the device's is kept");
        return;
    }
    read.values.language = candidate.language;
}

}  // namespace

std::string TuningFilePath() { return engine::FileUtils::getInstance()->getWritablePath() + kTuningFileName; }

TuningRead ReadTuningFile(const std::string& path, const std::vector<std::string>& languageCodes) {
    TuningRead read;
    // One byte over the limit is requested so that a file too long can be told from one of exactly
    // 65536 bytes.
    const std::optional<std::string> text = engine::readFilePrefix(path, kMaxTuningBytes + 1);
    if (!text) return read;
    read.found = true;
    rapidjson::Document file;
    // The size goes first, so text cut off at the limit is never examined as JSON. From here on
    // found is true even though the values are all defaults.
    if (text->size() > kMaxTuningBytes || !json_file::IsJsonObject(*text)) {
        Warn(read, path, "not a tuning file (one JSON object); it is ignored");
        return read;
    }
    json_file::Parse(file, *text, path);
    ReadNumbers(file, read, path);
    ReadStarRates(file, read, path);
    ReadLanguage(file, read, path, languageCodes);
    return read;
}

// The keys are spelled out by hand and must match those the readers look up. A new number needs a
// row in TuningFields for reading and a line here for writing.
std::string TuningJson(const TuningValues& values) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("StageCount");
    writer.Int(values.StageCount);
    writer.Key("TopEmptySize");
    writer.Double(Decimal(values.TopEmptySize));
    writer.Key("ScoreFirstRate");
    writer.Double(Decimal(values.ScoreFirstRate));
    writer.Key("ScoreLineInter");
    writer.Int(values.ScoreLineInter);
    writer.Key("starRates");
    writer.StartArray();
    for (float rate : values.starRates) writer.Double(Decimal(rate));
    writer.EndArray();
    writer.Key("language");
    writer.String(values.language.c_str());
    writer.Key("BlockColorType");
    writer.Int(values.BlockColorType);
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

bool WriteTuningFile(const std::string& path, const TuningValues& values) {
    if (engine::writeFileAtomically(path, TuningJson(values))) return true;
    engine::Log::error(kLogTag, "%s could not be written", path.c_str());
    return false;
}
