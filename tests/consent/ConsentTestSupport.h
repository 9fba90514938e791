#pragma once
// Shared set-up of the consent tests: the popup fixture (generated assets, frames, taps, back
// key, screenshots) with a fresh consent manager that reads the fake host's country, and a look
// at the key-value store file as the next start would read it.

#include <string>

#include "PopupTestSupport.h"
#include "consent/GdprManager.h"
#include "engine/files/PlistReader.h"
#include "engine/files/UserDefault.h"

namespace game_testing {

class ConsentTestFixture : public PopupTestFixture {
protected:
    void SetUp() override {
        PopupTestFixture::SetUp();
        GdprManager::purgeGdprManager();
        GdprManager::setConsentServer("");
    }
    void TearDown() override {
        GdprManager::purgeGdprManager();
        GdprManager::setConsentServer("");
        PopupTestFixture::TearDown();
    }

    std::vector<const char*> Sheets() const override { return {"pList/gdpr.plist"}; }

    // A consent manager started with the host reporting `country`.
    GdprManager* StartConsent(const std::string& country) {
        Host().country = country;
        GdprManager::purgeGdprManager();
        return GdprManager::getInstance();
    }

    // The key-value store file's entries; empty when it was never written.
    engine::ValueMap StoredSettings() const {
        engine::ValueMap settings;
        const std::string file = ReadData(engine::UserDefault::FILE_NAME);
        if (!file.empty()) engine::parsePlistDictionary(file, settings, "test");
        return settings;
    }
    // "unset", "true", "false" or the stored text of a key in the store file.
    std::string Stored(const std::string& key) const {
        const engine::ValueMap settings = StoredSettings();
        auto found = settings.find(key);
        if (found == settings.end()) return "unset";
        if (found->second.getType() == engine::Value::Type::BOOLEAN) return found->second.asBool() ? "true" : "false";
        return found->second.asString();
    }

    static bool Ended() { return engine::Director::getInstance()->hasEnded(); }
};

}  // namespace game_testing
