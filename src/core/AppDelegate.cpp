/*
 * Keeps the one application object in a function-local owner and brings the game up: frame rate
 * and design size first, then the player's records and the consent check, then the first scene.
 * Destroying the object also purges the consent manager.
 */
#include "core/AppDelegate.h"

#include <memory>

#include "consent/GdprManager.h"
#include "core/MainManager.h"
#include "core/SceneRouter.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace {

std::unique_ptr<AppDelegate>& Owner() {
    static std::unique_ptr<AppDelegate> owner;
    return owner;
}

}  // namespace

AppDelegate* AppDelegate::NativeStart() {
    engine::Log::debug("main", "native start: creating the application");
    // The old object is destroyed first; a lone reset with the new one would construct it while
    // the old still lived.
    Owner().reset();
    Owner().reset(new AppDelegate());
    return Owner().get();
}

AppDelegate* AppDelegate::GetInstance() { return Owner().get(); }

void AppDelegate::Release() { Owner().reset(); }

void AppDelegate::EndApplication() {
    engine::Log::debug("main", "ending the application");
    engine::Director::getInstance()->end();
}

AppDelegate::~AppDelegate() { GdprManager::purgeGdprManager(); }

bool AppDelegate::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    director->setAnimationInterval(kFrameInterval);
    // The design area is stretched to the whole screen in x and y (exact fit).
    director->setDesignResolutionSize(kDesignWidth, kDesignHeight);
    // Must precede the first scene, which may need the records and sprite sheets loaded here.
    MainManager::GetInstance()->Init();
    GdprManager::getInstance()->checkGdprOn();
    director->runWithScene(SceneRouter::CreateStartScene());
    return true;
}
