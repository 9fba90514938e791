// Every engine service registers its own reset when it is created: one ResetAll drops each one
// there is (a worker first, the rest the latest created first), ResetManagers only the workers and
// the game's managers, and a singleton a reset brings back is reset as well.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/SingletonHolder.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "engine/scene/Scene.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::singleton_resets::Kind;

std::vector<std::string>& Dropped() {
    static std::vector<std::string> dropped;
    return dropped;
}

template <Kind kind>
struct Probe {
    explicit Probe(std::string name) : name(std::move(name)) {}
    ~Probe() { Dropped().push_back(name); }
    std::string name;
};
using Service = engine::SingletonHolder<Probe<Kind::Service>, Kind::Service>;
using Worker = engine::SingletonHolder<Probe<Kind::Worker>, Kind::Worker>;
using Manager = engine::SingletonHolder<Probe<Kind::Manager>, Kind::Manager>;

void MakeProbes() {
    Service::get([] { return new Probe<Kind::Service>("service"); });
    Worker::get([] { return new Probe<Kind::Worker>("worker"); });
    Manager::get([] { return new Probe<Kind::Manager>("manager"); });
}

TEST(SingletonResetsTest, TheWorkerGoesFirstThenTheLatestCreated) {
    Dropped().clear();
    MakeProbes();
    engine::singleton_resets::ResetAll();
    EXPECT_EQ(Dropped(), (std::vector<std::string>{"worker", "manager", "service"}));
    EXPECT_FALSE(Service::exists() || Worker::exists() || Manager::exists());
}

TEST(SingletonResetsTest, ResettingTheManagersKeepsTheServices) {
    Dropped().clear();
    MakeProbes();
    engine::singleton_resets::ResetManagers();
    EXPECT_EQ(Dropped(), (std::vector<std::string>{"worker", "manager"}));
    EXPECT_TRUE(Service::exists());
    Service::reset();
}

// A manager whose teardown asks for a service that is already gone brings it back; that one goes too.
TEST(SingletonResetsTest, ASingletonBroughtBackByAResetIsResetToo) {
    struct Leaving {
        ~Leaving() {
            Service::get([] { return new Probe<Kind::Service>("service again"); });
        }
    };
    using LeavingManager = engine::SingletonHolder<Leaving, Kind::Manager>;
    Dropped().clear();
    LeavingManager::get([] { return new Leaving(); });
    Service::get([] { return new Probe<Kind::Service>("service"); });
    engine::singleton_resets::ResetAll();
    EXPECT_EQ(Dropped(), (std::vector<std::string>{"service", "service again"}));
    EXPECT_FALSE(Service::exists() || LeavingManager::exists());
}

// What a test leaves in the engine's services is gone after one call, with nothing reset by hand.
TEST(SingletonResetsTest, OneCallDropsEveryEngineServiceInUse) {
    struct WatchedBackend : engine::RecordingAudioBackend {
        explicit WatchedBackend(bool& gone) : gone(gone) {}
        ~WatchedBackend() override { gone = true; }
        bool& gone;
    };
    test_support::TempFolder folder("singleton-resets");
    engine::FileUtils::getInstance()->setWritablePath(folder.path());
    engine::UserDefault::getInstance()->setIntegerForKey("level", 5);
    engine::Director::getInstance()->runWithScene(engine::Scene::create().get());
    bool backendGone = false;
    engine::AudioEngine::setBackend(std::make_unique<WatchedBackend>(backendGone));

    engine::singleton_resets::ResetAll();
    EXPECT_NE(engine::FileUtils::getInstance()->getWritablePath(), folder.path()) << "the default folder again";
    EXPECT_TRUE(std::filesystem::exists(folder.file(engine::UserDefault::FILE_NAME))) << "the settings were flushed";
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), nullptr);
    EXPECT_TRUE(backendGone);
    engine::singleton_resets::ResetAll();
}

}  // namespace
