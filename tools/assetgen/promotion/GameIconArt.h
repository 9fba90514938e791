#pragma once
// The pictures on the sample cross-promotion games' icons: each a small scene of its made-up
// game, drawn into a 152 x 112 canvas (y down) that the icon frames below the game's name.

#include "tools/assetgen/raster/Canvas.h"

namespace assetgen::game_icons {

constexpr int kSceneWidth = 152;
constexpr int kSceneHeight = 112;

void pebbleDrift(Canvas& c);
void lumenTiles(Canvas& c);
void harborRush(Canvas& c);
void mossCastle(Canvas& c);
void emberRun(Canvas& c);
void quillQuest(Canvas& c);
void tinyOrbit(Canvas& c);
void candyVault(Canvas& c);
void runeGarden(Canvas& c);
void beaconBay(Canvas& c);
void drumHollow(Canvas& c);
void frostRelay(Canvas& c);
void sableDocks(Canvas& c);
void velvetMaze(Canvas& c);

}  // namespace assetgen::game_icons
