#pragma once
// The more-games scene's part of the state dump: "layout" ("tall" or "wide"), "games" (the
// store identifiers of the 12 games shown, bottom row first, left to right) and "installed"
// (those of them shown as installed).

class MoreScene;

namespace tandrelle {

class StateDump;

void describeMoreScene(const MoreScene& scene, StateDump& dump);

}  // namespace tandrelle
