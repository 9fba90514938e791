#pragma once
// Shared set-up of the game tests: each test starts from a fresh engine and fresh game managers
// (one reset of every singleton), with its own temporary folder holding an asset root (the only
// search path) and the writable data directory. Audio goes to the engine's recording backend;
// the log is kept quiet and empty.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "FakeHost.h"
#include "audio/AudioManager.h"
#include "bridge/ConsentGate.h"
#include "bridge/HostConnection.h"
#include "bridge/NetworkManager.h"
#include "consent/GdprManager.h"
#include "core/MainManager.h"
#include "core/MetaInfo.h"
#include "core/TextManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "persistence/FileManager.h"
#include "promotion/MoreManager.h"
#include "tests/support/GameSingletons.h"
#include "tests/support/TempFolder.h"

namespace game_testing {

using test_support::ReadWholeFile;
using test_support::ResetAllSingletons;
using test_support::ResetGameSingletons;

class GameTestFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        engine::Log::clearRecent();
        ASSERT_TRUE(root_.created()) << "cannot create a temporary folder";
        assetDir_ = root_.file("assets/");
        dataDir_ = root_.file("data/");
        std::filesystem::create_directories(assetDir_);
        std::filesystem::create_directories(dataDir_);
        ResetAllSingletons();
        engine::FileUtils::getInstance()->setSearchPaths({assetDir_});
        engine::FileUtils::getInstance()->setWritablePath(dataDir_);
        // Served as a player outside the consent countries; consent tests decide for themselves.
        consent_gate::Decide(true);
        host_.Clear();
        HostConnection::Install(&host_);
    }

    void TearDown() override {
        HostConnection::Uninstall(&host_);
        ResetAllSingletons();
        engine::Log::clearRecent();
    }

    // The asset root (search path) and the writable directory, each ending with '/'.
    const std::string& AssetDir() const { return assetDir_; }
    const std::string& DataDir() const { return dataDir_; }

    // Writes a file directly, not through the code under test, creating its folders.
    std::string WriteAsset(const std::string& name, const std::string& contents) const {
        return WriteFile(assetDir_ + name, contents);
    }
    std::string WriteData(const std::string& name, const std::string& contents) const {
        return WriteFile(dataDir_ + name, contents);
    }
    std::string ReadData(const std::string& name) const { return ReadWholeFile(dataDir_ + name); }
    bool DataExists(const std::string& name) const { return std::filesystem::exists(dataDir_ + name); }

    // The recording host that every request of the bridge reaches.
    FakeHost& Host() { return host_; }

    // The silent backend the audio player records every call in.
    engine::RecordingAudioBackend* AudioRecorder() const {
        return dynamic_cast<engine::RecordingAudioBackend*>(engine::AudioEngine::getBackend());
    }

private:
    static std::string WriteFile(const std::string& path, const std::string& contents) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << contents;
        return path;
    }

    FakeHost host_;
    test_support::TempFolder root_{"tandrelle-test"};
    std::string assetDir_;
    std::string dataDir_;
};

}  // namespace game_testing
