#pragma once
// Box2D filter group indices of the play scene's bodies. Negative groups never collide within
// themselves: balls pass through balls and blocks never touch blocks.

#include <cstdint>

enum CollisionGroup : int16_t {
    kBallGroup = -1,
    kBlockGroup = -2,
    kWallGroup = 1,   // side and top walls, hard-block outline segments
    kFloorGroup = 2,
};
