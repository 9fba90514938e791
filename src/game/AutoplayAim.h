#pragma once
// How the autoplay bot aims: it spreads a few dozen launch angles over the allowed range and
// traces a ball's path for each through the board as it stands, with ray casts on the physics
// world. A ray cast only reads the world, so choosing an angle never changes the game.

#include <random>

#include "game/BlockKind.h"

class GameScene;

class AutoplayAim {
public:
    static constexpr int kCandidateCount = 48;
    static constexpr int kMaxBounces = 24;

    // The best-scoring of kCandidateCount angles (radians) spread evenly over the allowed range,
    // each nudged by up to half the spacing so that a board that does not change between shots
    // does not get the same shot for ever. Ties keep the lower angle.
    static float ChooseAngle(const GameScene& scene, std::mt19937& random);

    // What a ball launched at this angle is worth over its first kMaxBounces bounces, until it
    // reaches the floor: every hit on a breakable block (more in the lower rows, where blocks
    // threaten to reach the bottom; more for bombs) and every add-ball block it passes.
    static float ScoreAngle(const GameScene& scene, float angle);
};
