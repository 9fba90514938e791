/*
 * Sets the frame interval and design size on the shared director before the demo scene is created,
 * then reports a successful launch.
 */
#include "app/DemoApplication.h"

#include "app/DemoScene.h"
#include "engine/director/Director.h"

namespace tandrelle {

bool DemoApplication::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    director->setAnimationInterval(1.f / 60.f);
    director->setDesignResolutionSize(720.f, 1280.f);
    director->runWithScene(DemoScene::createScene());
    return true;
}

}  // namespace tandrelle
