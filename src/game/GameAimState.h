#pragma once
// The play scene's aim, changed only through its named changes.

#include "engine/base/Geometry.h"

// Aiming: the angle, where the volley leaves from and where its first ball landed. Only the
// named changes below write it.
class GameAimState {
public:
    float AimAngle() const { return aimAngle_; }  // radians; 0 points right, pi/2 up
    const engine::Vec2& LaunchPoint() const { return launchPoint_; }
    // Where the first ball of the running shot landed; the launch point until one has.
    const engine::Vec2& NextLaunchPoint() const { return nextLaunchPoint_; }
    bool Aiming() const { return aiming_; }  // a finger aims; the guide line is traced

    // A new game: no ball has landed and nothing is aimed.
    void StartGame() {
        ForgetLanding();
        StopAiming();
    }
    // A finger (or the control bar) aims at `angle`.
    void AimAt(float angle) {
        aimAngle_ = angle;
        aiming_ = true;
    }
    void StopAiming() { aiming_ = false; }

    // The balls rest at `floorY`, at the launch point and where the next shot leaves.
    void RestOnFloor(float floorY) {
        launchPoint_.y = floorY;
        nextLaunchPoint_.y = floorY;
    }
    // The launcher moves to `x`: the next shot leaves from there too.
    void PlaceLauncher(float x) {
        launchPoint_.x = x;
        nextLaunchPoint_.x = x;
    }
    // A ball landed at `x`: the first one of the shot fixes where the next shot leaves.
    void LandBall(float x) {
        if (nextLaunchPoint_ == launchPoint_) nextLaunchPoint_.x = x;
    }
    // The shot was taken back: the next one leaves from the launch point again.
    void ForgetLanding() { nextLaunchPoint_ = launchPoint_; }

private:
    float aimAngle_ = 0.f;
    engine::Vec2 launchPoint_;
    engine::Vec2 nextLaunchPoint_;
    bool aiming_ = false;
};
