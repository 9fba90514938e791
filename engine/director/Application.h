#pragma once
// The application base class: the game derives its entry object from it, and the app backend
// calls the hooks. Exactly one application exists at a time; getInstance() finds it.

namespace engine {

class Application {
public:
    // Engine thread only; null when no application exists.
    static Application* getInstance();

    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Once, when the engine is ready: configure the view and run the first scene. Returning
    // false asks the backend to quit.
    virtual bool applicationDidFinishLaunching() = 0;
    // The app goes to the background and comes back. The defaults stop and restart the
    // director's frame loop.
    virtual void applicationDidEnterBackground();
    virtual void applicationWillEnterForeground();
};

}  // namespace engine
