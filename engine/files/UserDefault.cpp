/*
 * Keeps the settings in one map in memory, loaded by the constructor and written back whole.
 * Getters look a key up through find and convert the result; setters wrap their argument in a
 * Value for set, which marks the map dirty and calls flush. flush turns the map into text and
 * hands it to guarded_file.
 */
#include "engine/files/UserDefault.h"

#include "engine/base/Log.h"
#include "engine/base/SingletonHolder.h"
#include "engine/files/FileUtils.h"
#include "engine/files/GuardedFile.h"
#include "engine/files/PlistReader.h"
#include "engine/files/PlistWriter.h"

namespace engine {
namespace {

constexpr const char* kTag = "UserDefault";

using Holder = SingletonHolder<UserDefault>;

}  // namespace

UserDefault* UserDefault::getInstance() {
    return Holder::get([] { return new UserDefault(); });
}

void UserDefault::reset() { Holder::reset(); }

// A damaged file is set aside and the previous version read, as for the save.
UserDefault::UserDefault() {
    filePath_ = FileUtils::getInstance()->getWritablePath() + FILE_NAME;
    // This parse only decides whether the file, or else its backup, is usable; its map is thrown
    // away and the chosen text is parsed again below.
    const std::optional<std::string> text = guarded_file::Read(filePath_, [this](const std::string& xml) {
        ValueMap values;
        return parsePlistDictionary(xml, values, filePath_);
    });
    if (!text) return;
    // Empty text means damage with no usable backup, already logged by Read, so there is nothing
    // to parse.
    if (!text->empty()) parsePlistDictionary(*text, values_, filePath_);
    if (values_.empty()) Log::debug(kTag, "no settings read from %s; starting with defaults", filePath_.c_str());
}

UserDefault::~UserDefault() { flush(); }

// Null marks an absent key, so a stored false, 0 or empty string is returned as it is and not
// replaced by the default.
const Value* UserDefault::find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    const Value* value = find(key);
    return value ? value->asBool() : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    const Value* value = find(key);
    return value ? value->asInt() : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
    const Value* value = find(key);
    return value ? value->asFloat() : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    const Value* value = find(key);
    return value ? value->asString() : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) { set(key, Value(value)); }
void UserDefault::setIntegerForKey(const std::string& key, int value) { set(key, Value(value)); }
void UserDefault::setFloatForKey(const std::string& key, float value) { set(key, Value(value)); }
void UserDefault::setStringForKey(const std::string& key, const std::string& value) { set(key, Value(value)); }

void UserDefault::set(const std::string& key, Value value) {
    Value& stored = values_[key];
    // An equal value returns before flush, so setting it again does not retry a failed write.
    if (stored == value) return;
    stored = std::move(value);
    dirty_ = true;
    flush();
}

// The text is built before Write is called, so a queued write holds a snapshot that later changes
// to values_ cannot alter. When Write returns false, dirty_ stays set and the next flush tries
// again.
bool UserDefault::flush() {
    if (!dirty_) return true;
    // Written without FileUtils: the last flush may run at exit, after FileUtils is gone.
    dirty_ = !guarded_file::Write(filePath_, writePlist(values_));
    return !dirty_;
}

}  // namespace engine
