// The check a save handed over from outside must pass before it may replace the local one: a
// copy that only says it was saved more often ("saveCount") but lacks the progress itself, or
// carries counters at their limits, would send the player back or make every later copy win.

#include <rapidjson/document.h>

#include <limits>

#include "persistence/FileManager.h"
#include "persistence/JsonFileSupport.h"

namespace {

constexpr int kMaxStars = 3;

struct IntRange {
    int64_t low;
    int64_t high;
};

constexpr IntRange kCount{0, std::numeric_limits<int32_t>::max() - 1};  // room for the next save
constexpr IntRange kAnyInt{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};

bool InRange(const rapidjson::Value& value, IntRange range) {
    return value.IsInt64() && value.GetInt64() >= range.low && value.GetInt64() <= range.high;
}

bool IsIntMember(const rapidjson::Value& record, const char* key, IntRange range) {
    const rapidjson::Value* value = json_file::FindMember(record, key);
    return value && InRange(*value, range);
}

// An array whose elements are integers in the range; length 0 means any length.
bool IsIntArrayMember(const rapidjson::Value& record, const char* key, IntRange range, size_t length) {
    const rapidjson::Value* value = json_file::FindMember(record, key);
    if (!value || !value->IsArray() || (length != 0 && value->Size() != length)) return false;
    for (const rapidjson::Value& element : value->GetArray())
        if (!InRange(element, range)) return false;
    return true;
}

const char* FirstFault(const rapidjson::Value& record) {
    const UserInfo defaults;
    const IntRange counter{0, kCount.high};
    if (!IsIntMember(record, "saveCount", kCount)) return "saveCount";
    if (!IsIntMember(record, "gold", counter)) return "gold";
    if (!IsIntArrayMember(record, "itemList", counter, defaults.itemList.size())) return "itemList";
    if (!IsIntArrayMember(record, "score", counter, defaults.score.size())) return "score";
    if (!IsIntMember(record, "everydayEventIndex", kAnyInt)) return "everydayEventIndex";
    if (!IsIntMember(record, "rewardScore", counter)) return "rewardScore";
    if (!IsIntMember(record, "ballIndex", {0, UserInfo::kBallSkinCount - 1})) return "ballIndex";
    if (!IsIntMember(record, "stageAccessCount", counter)) return "stageAccessCount";
    if (!IsIntMember(record, "reviewCount", counter)) return "reviewCount";
    const rapidjson::Value* time = json_file::FindMember(record, "lastAccessEventTime");
    if (!time || !time->IsInt64() || time->GetInt64() < 0) return "lastAccessEventTime";
    if (!IsIntArrayMember(record, "ballList", {0, 1}, UserInfo::kBallSkinCount)) return "ballList";
    if (!IsIntArrayMember(record, "starList", {0, kMaxStars}, 0)) return "starList";
    return nullptr;
}

}  // namespace

bool FileManager::IsWholeUserRecord(const std::string& text, std::string* fault) const {
    rapidjson::Document record;
    const bool parsed = json_file::Parse(record, text, "a handed-over save");
    const char* badMember = parsed && record.IsObject() ? FirstFault(record) : "the record itself";
    if (badMember && fault) *fault = badMember;
    return badMember == nullptr;
}
