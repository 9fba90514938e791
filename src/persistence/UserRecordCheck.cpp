// The checks a save must pass: a copy handed over from outside before it may replace the local
// one (a copy that only says it was saved more often, "saveCount", but lacks the progress itself,
// or carries counters at their limits, would send the player back or make every later copy win),
// and the local file before it is read (a member of the wrong type would silently take its
// new-player value, and the next saves would spread the loss to the backup and the cloud).

#include <rapidjson/document.h>

#include <limits>

#include "engine/base/Log.h"
#include "persistence/FileManager.h"
#include "persistence/JsonFileSupport.h"

namespace {

constexpr int kMaxStars = 3;

struct IntRange {
    int64_t low;
    int64_t high;
};

constexpr IntRange kAnyInt{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};

// How strict a check is. A handed-over copy must be whole, its counters not negative and with
// room for the next save, so it cannot win every later comparison. The local file may come from
// an older version that lacked a member (it takes its new-player value) and its counters may hold
// any 32-bit value (the game saturates them); what indexes or counts stars must be in range.
struct RecordRules {
    bool everyMemberRequired;
    bool exactListLengths;
    IntRange counter;
};
constexpr RecordRules kHandedOverRules{true, true, {0, std::numeric_limits<int32_t>::max() - 1}};
constexpr RecordRules kLocalFileRules{false, false, kAnyInt};

bool InRange(const rapidjson::Value& value, IntRange range) {
    return value.IsInt64() && value.GetInt64() >= range.low && value.GetInt64() <= range.high;
}

class RecordCheck {
public:
    RecordCheck(const rapidjson::Value& record, RecordRules rules) : record_(record), rules_(rules) {}

    IntRange Counter() const { return rules_.counter; }

    bool IntMember(const char* key, IntRange range) const {
        const rapidjson::Value* value = json_file::FindMember(record_, key);
        return value ? InRange(*value, range) : !rules_.everyMemberRequired;
    }

    // An array whose elements are integers in the range; length 0 means any length.
    bool IntArrayMember(const char* key, IntRange range, size_t length) const {
        const rapidjson::Value* value = json_file::FindMember(record_, key);
        if (!value) return !rules_.everyMemberRequired;
        if (!value->IsArray() || (rules_.exactListLengths && length != 0 && value->Size() != length)) return false;
        for (const rapidjson::Value& element : value->GetArray())
            if (!InRange(element, range)) return false;
        return true;
    }

    bool TimeMember(const char* key) const { return IntMember(key, {0, std::numeric_limits<int64_t>::max()}); }

private:
    const rapidjson::Value& record_;
    RecordRules rules_;
};

const char* FirstFault(const rapidjson::Value& record, RecordRules rules) {
    const UserInfo defaults;
    const RecordCheck check(record, rules);
    const IntRange counter = check.Counter();
    if (!check.IntMember("saveCount", counter)) return "saveCount";
    if (!check.IntMember("gold", counter)) return "gold";
    if (!check.IntArrayMember("itemList", counter, defaults.itemList.size())) return "itemList";
    if (!check.IntArrayMember("score", counter, defaults.score.size())) return "score";
    if (!check.IntMember("everydayEventIndex", kAnyInt)) return "everydayEventIndex";
    if (!check.IntMember("rewardScore", counter)) return "rewardScore";
    if (!check.IntMember("ballIndex", {0, UserInfo::kBallSkinCount - 1})) return "ballIndex";
    if (!check.IntMember("stageAccessCount", counter)) return "stageAccessCount";
    if (!check.IntMember("reviewCount", counter)) return "reviewCount";
    if (!check.TimeMember("lastAccessEventTime")) return "lastAccessEventTime";
    if (!check.IntArrayMember("ballList", {0, 1}, UserInfo::kBallSkinCount)) return "ballList";
    if (!check.IntArrayMember("starList", {0, kMaxStars}, 0)) return "starList";
    return nullptr;
}

const char* FirstFault(const std::string& text, const char* what, RecordRules rules) {
    rapidjson::Document record;
    const bool parsed = json_file::Parse(record, text, what);
    return parsed && record.IsObject() ? FirstFault(record, rules) : "the record itself";
}

}  // namespace

bool FileManager::IsWholeUserRecord(const std::string& text, std::string* fault) const {
    const char* badMember = FirstFault(text, "a handed-over save", kHandedOverRules);
    if (badMember && fault) *fault = badMember;
    return badMember == nullptr;
}

bool FileManager::IsUsableUserFile(const std::string& text) const {
    const char* badMember = FirstFault(text, "userInfo.json", kLocalFileRules);
    if (badMember) engine::Log::warning("FileManager", "userInfo.json: \"%s\" is missing its type or range", badMember);
    return badMember == nullptr;
}
