#pragma once
// The main menu's part of the state dump: "gold", "stars", "treasureReady", "paused",
// "listOffset" (the stage list's content offset y), "rowViewsBuilt" and "visibleRows" (the
// stage list's row indices in view, lowest first).

class MainScene;

namespace tandrelle {

class StateDump;

void describeMainScene(const MainScene& scene, StateDump& dump);

}  // namespace tandrelle
