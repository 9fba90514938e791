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

class ContinuePopup;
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
    // Lost games the bot continues by pressing the offer's continue button, as a player with
    // rubies would (none by default: the offer runs out and the game ends lost).
    void SetContinues(int continues) { continuesLeft_ = continues; }

    // Whether the scene takes a shot now: the game runs, no shot, effect or popup is under way
    // and no finger aims.
    static bool IsWaitingForShot(const GameScene& scene);
    // The point to touch, in world coordinates, so that the scene aims at `angle`: on the ray
    // from the launcher, well inside the board's touch area.
    static engine::Vec2 TouchPointFor(const GameScene& scene, float angle);
    // The play scene under the running scene, or null.
    static GameScene* RunningGameScene();
    // The continue offer over the running scene, or null.
    static const ContinuePopup* ShownContinueOffer();

private:
    float ChooseAngle(const GameScene& scene);
    // True while a continue offer is up and the bot is about to press it.
    bool ContinueWhenOffered();

    std::mt19937 random_;
    std::optional<ShotSearch> search_;
    engine::TouchInjector finger_;
    int aimFramesLeft_ = 0;
    int shotCount_ = 0;
    int continuesLeft_ = 0;
    int offerFrames_ = 0;  // frames the continue offer has been up
};
