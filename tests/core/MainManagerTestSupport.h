#pragma once
// The fixture of the game state manager tests: the shared game fixture plus a settable clock
// and short ways to reach the manager, its records and what was saved.

#include <memory>

#include "GameTestFixture.h"
#include "bridge/HostRequestId.h"
#include "core/GameClock.h"
#include "core/MainManager.h"

namespace game_testing {

class MainManagerTest : public GameTestFixture {
protected:
    static constexpr int64_t kNow = 1'700'000'000;

    void SetUp() override {
        GameTestFixture::SetUp();
        GameClock::SetSource([this] { return now_; });
    }
    void TearDown() override {
        GameClock::UseSystemClock();
        GameTestFixture::TearDown();
    }

    static MainManager* Main() { return MainManager::GetInstance(); }
    static UserInfo& User() { return *Main()->GetUser(); }
    void SetNow(int64_t now) { now_ = now; }

    bool UserFileWritten() const { return DataExists("userInfo.json"); }
    bool DeviceFileWritten() const { return DataExists("hardwareInfo.json"); }
    // The save file as the game reads it back.
    std::unique_ptr<UserInfo> SavedUser() const { return FileManager::GetInstance()->ReadUserFile(); }

private:
    int64_t now_ = kNow;
};

}  // namespace game_testing
