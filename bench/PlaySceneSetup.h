#pragma once
// A fresh engine and fresh managers on a temporary data folder, for the benchmarks that run the
// play scene in-process on the generated assets: optional map files of their own searched before
// the generated ones, the play scene of one stage running past its start countdown, and
// everything reset again when the object goes.

#include <filesystem>
#include <map>
#include <string>

#include "audio/AudioManager.h"
#include "bridge/NetworkManager.h"
#include "consent/GdprManager.h"
#include "core/MainManager.h"
#include "core/MetaInfo.h"
#include "core/TextManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/backend/sdl/SdlAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "game/GameScene.h"
#include "persistence/FileManager.h"
#include "promotion/MoreManager.h"
#include "tests/support/GameSingletons.h"
#include "tests/support/TempFolder.h"

namespace bench_play {

constexpr float kFrame = 1.f / 60.f;

inline void Frame() { engine::Director::getInstance()->mainLoop(kFrame); }

class PlaySceneSetup {
public:
    // `assetFiles`: asset name -> contents, found before the generated assets.
    PlaySceneSetup(int stage, const std::map<std::string, std::string>& assetFiles = {}) {
        engine::Log::setEcho(false);
        for (const auto& [name, contents] : assetFiles) root_.write("assets/" + name, contents);
        std::filesystem::create_directories(root_.file("data"));

        engine::Director::reset();
        engine::FileUtils::reset();
        engine::FileUtils::getInstance()->setSearchPaths({root_.file("assets/"), TANDRELLE_DEFAULT_ASSETS_DIR});
        engine::FileUtils::getInstance()->setWritablePath(root_.file("data/"));
        engine::AudioEngine::reset();
        engine::AudioEngine::setBackend(engine::SdlAudioBackend::create(true));
        engine::Random::seed(7);
        engine::Director::getInstance()->setDesignResolutionSize(720.f, 1280.f);
        MainManager::GetInstance()->Init();

        auto scene = GameScene::createScene(GameMode::Stage, stage, "", -1);
        engine::Director::getInstance()->runWithScene(scene.get());
        game_ = dynamic_cast<GameScene*>(scene->getChildren().front().get());
        for (int frame = 0; frame < 600 && !(game_->GetPhaseState().Started() && game_->GetPhaseState().Ready());
             ++frame)
            Frame();
    }

    ~PlaySceneSetup() {
        game_ = nullptr;
        engine::Director::reset();
        test_support::ResetGameSingletons();
        engine::AudioEngine::reset();
    }

    PlaySceneSetup(const PlaySceneSetup&) = delete;
    PlaySceneSetup& operator=(const PlaySceneSetup&) = delete;

    GameScene& Game() { return *game_; }
    const GameScene& Game() const { return *game_; }

private:
    test_support::TempFolder root_{"tandrelle-bench"};
    GameScene* game_ = nullptr;
};

}  // namespace bench_play
