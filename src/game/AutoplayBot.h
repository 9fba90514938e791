#pragma once
// The `--autoplay` player: whenever the running play scene waits for a shot, it chooses an angle
// (AutoplayAim), puts a finger on the board in that direction from the launcher, holds it there
// for a moment while the guide line shows, and lifts it to fire, exactly as a player's finger
// would. It never touches the game's state itself. Given the same seed and the same game it
// fires the same shots.

#include <cstdint>
#include <optional>
#include <random>

#include "engine/base/Geometry.h"
#include "engine/events/TouchInjector.h"
#include "game/ShotSearch.h"

class GameScene;

class AutoplayBot {
public:
    static constexpr int kAimFrames = 12;  // frames the finger rests on the board before it lifts

    explicit AutoplayBot(uint32_t seed);
    // The strong player: each angle is chosen by trying candidate shots on copies of the game.
    AutoplayBot(uint32_t seed, ShotSearchSettings strong);

    // Once before every frame: lifts the finger once it has aimed long enough, or puts it down
    // when a play scene waits for a shot.
    void Update();
    // Shots fired so far.
    int GetShotCount() const { return shotCount_; }

    // Whether the scene takes a shot now: the game runs, no shot, effect or popup is under way
    // and no finger aims.
    static bool IsWaitingForShot(const GameScene& scene);
    // The point to touch, in world coordinates, so that the scene aims at `angle`: on the ray
    // from the launcher, well inside the board's touch area.
    static engine::Vec2 TouchPointFor(const GameScene& scene, float angle);
    // The play scene under the running scene, or null.
    static GameScene* RunningGameScene();

private:
    float ChooseAngle(const GameScene& scene);

    std::mt19937 random_;
    std::optional<ShotSearch> search_;
    engine::TouchInjector finger_;
    int aimFramesLeft_ = 0;
    int shotCount_ = 0;
};
