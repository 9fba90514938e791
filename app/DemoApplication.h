#pragma once
// The entry object the executable runs until the game's own takes its place: configures the
// view as the game will (720 x 1280 design space, 60 frames per second) and shows the demo.

#include "engine/director/Application.h"

namespace tandrelle {

class DemoApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
};

}  // namespace tandrelle
