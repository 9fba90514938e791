#pragma once
// A game test with the desktop host in place of the recording fake.

#include <memory>

#include "GameTestFixture.h"
#include "core/TextManager.h"
#include "host/DesktopHost.h"

namespace game_testing {

class HostTestFixture : public GameTestFixture {
protected:
    void TearDown() override {
        host_.reset();
        GameTestFixture::TearDown();
    }

    // Builds and starts the host over the current data folder.
    DesktopHost& StartHost(DesktopHostOptions options = {}) {
        if (options.language.empty()) options.language = "en";
        host_ = std::make_unique<DesktopHost>(std::move(options));
        host_->Start();
        return *host_;
    }
    DesktopHost& Desktop() { return *host_; }
    // The build's generated assets in place of the empty test folder, with the texts of `language`.
    static void UseShippedAssets(const std::string& language = "en") {
        engine::FileUtils::getInstance()->setSearchPaths({TANDRELLE_DEFAULT_ASSETS_DIR});
        TextManager::GetInstance()->ReadTextData(language);
    }
    void StopHost() { host_.reset(); }

    static void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(1.f / 60.f);
    }
    static NetworkManager* Bridge() { return NetworkManager::GetInstance(); }
    static MainManager* Main() { return MainManager::GetInstance(); }

private:
    std::unique_ptr<DesktopHost> host_;
};

}  // namespace game_testing
