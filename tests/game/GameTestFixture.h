#pragma once
// Shared set-up of the game tests: each test starts from a fresh engine and fresh game managers,
// with its own temporary folder holding an asset root (the only search path) and the writable
// data directory. Audio goes to the engine's recording backend; the log is kept quiet and empty.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FakeHost.h"
#include "audio/AudioManager.h"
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
#include "engine/net/HttpClient.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "persistence/FileManager.h"
#include "promotion/MoreManager.h"

namespace game_testing {

// Drops every game manager so the next GetInstance builds a fresh one, and disconnects the host.
// The HTTP client goes first: no answer of an earlier test reaches the fresh managers.
inline void ResetGameSingletons() {
    engine::HttpClient::reset();
    MoreManager::closeInstance();
    HostConnection::Install(nullptr);
    TemplateSingleton<NetworkManager>::ResetInstance();
    TemplateSingleton<MainManager>::ResetInstance();
    TemplateSingleton<AudioManager>::ResetInstance();
    TemplateSingleton<TextManager>::ResetInstance();
    TemplateSingleton<FileManager>::ResetInstance();
    TemplateSingleton<MetaInfo>::ResetInstance();
    GdprManager::purgeGdprManager();
}

inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class GameTestFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        engine::Log::clearRecent();
        CreateTempRoot();
        engine::Director::reset();
        engine::UserDefault::reset();
        engine::FileUtils::reset();
        engine::FileUtils::getInstance()->setSearchPaths({assetDir_});
        engine::FileUtils::getInstance()->setWritablePath(dataDir_);
        engine::AudioEngine::reset();
        engine::SpriteFrameCache::reset();
        engine::TextureCache::reset();
        ResetGameSingletons();
        host_.Clear();
        HostConnection::Install(&host_);
    }

    void TearDown() override {
        HostConnection::Uninstall(&host_);
        ResetGameSingletons();
        engine::Director::reset();
        engine::UserDefault::reset();
        engine::AudioEngine::reset();
        engine::FileUtils::reset();
        std::error_code error;
        std::filesystem::remove_all(root_, error);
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
    void CreateTempRoot() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tandrelle-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) FAIL() << "cannot create a temporary folder";
        root_ = pattern;
        assetDir_ = root_ + "/assets/";
        dataDir_ = root_ + "/data/";
        std::filesystem::create_directories(assetDir_);
        std::filesystem::create_directories(dataDir_);
    }

    static std::string WriteFile(const std::string& path, const std::string& contents) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << contents;
        return path;
    }

    FakeHost host_;
    std::string root_;
    std::string assetDir_;
    std::string dataDir_;
};

}  // namespace game_testing
