#pragma once
// The persistent key-value settings store: a property list "UserDefault.xml" in the writable
// directory, read when the store is first used. Every change is written at once (atomically),
// so nothing is lost when the app is killed; flush() retries a write that failed. Engine thread.

#include <memory>
#include <string>

#include "engine/base/Value.h"

namespace engine {

class UserDefault {
public:
    static constexpr const char* FILE_NAME = "UserDefault.xml";

    static UserDefault* getInstance();
    // Drops the instance (after a last flush); the next getInstance reads the file again, from the
    // writable directory of that moment.
    static void reset();

    // Each getter gives `defaultValue` when the key was never set. A value stored with another
    // type converts leniently (a stored 1 reads as true, a stored "12" as 12).
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.f) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;

    // Stores the value and writes the file when it changed.
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setStringForKey(const std::string& key, const std::string& value);

    // Writes unsaved changes; true when the file holds every value.
    bool flush();
    const std::string& getFilePath() const { return filePath_; }

private:
    UserDefault();
    ~UserDefault();
    friend struct std::default_delete<UserDefault>;

    const Value* find(const std::string& key) const;
    void set(const std::string& key, Value value);

    std::string filePath_;
    ValueMap values_;
    bool dirty_ = false;
};

}  // namespace engine
