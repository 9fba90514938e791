#pragma once
// The game's application entry object. The platform's start hook creates the one instance
// (NativeStart); the engine then calls applicationDidFinishLaunching once, which configures the
// view, reads the player's files and runs the first scene. Going to the background stops the
// frame loop and coming back restarts it (the engine's defaults). It holds no game state.

#include "engine/director/Application.h"

class AppDelegate : public engine::Application {
public:
    static constexpr const char* kWindowTitle = "Tandrelle4";
    static constexpr float kDesignWidth = 720.f;
    static constexpr float kDesignHeight = 1280.f;
    static constexpr float kFrameInterval = 1.f / 60.f;

    // The native start hook: one log line under "main", then a new entry object that replaces
    // any previous one. The instance lives until Release.
    static AppDelegate* NativeStart();
    static AppDelegate* GetInstance();
    static void Release();
    // Ends the application: the director stops after this frame, the window closes and the
    // process leaves with its outputs written.
    static void EndApplication();

    // Releases the consent manager with the application.
    ~AppDelegate() override;

    // The window is the platform's: the app opens it (titled kWindowTitle) before the launch.
    bool applicationDidFinishLaunching() override;

private:
    AppDelegate() = default;
};
