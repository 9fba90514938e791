/*
 * Keeps a pointer to the application constructed last, and by default turns the background and
 * foreground hooks into stopping and starting the director's frame loop.
 */
#include "engine/director/Application.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"

namespace engine {
namespace {

Application* current = nullptr;

}  // namespace

Application* Application::getInstance() { return current; }

Application::Application() {
    if (current) Log::write("Application", "a second application replaces the first");
    current = this;
}

Application::~Application() {
    // Destroying a replaced application must not clear the pointer to its successor.
    if (current == this) current = nullptr;
}

void Application::applicationDidEnterBackground() { Director::getInstance()->stopAnimation(); }

void Application::applicationWillEnterForeground() { Director::getInstance()->startAnimation(); }

}  // namespace engine
