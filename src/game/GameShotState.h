#pragma once
// The play scene's running shot, changed only through its named changes.

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "game/VolleyPlan.h"

// The running shot: the volley's balls, their launching and flight, and the speed-up. ShotBall
// begins a shot; the ball return and the undo item end it. Only the named changes below write it.
class GameShotState {
public:
    enum class SpeedUp { Double, Triple };

    GameShotState() = default;

    bool PlayActive() const { return playActive_; }         // a shot runs
    int BallCount() const { return ballCount_; }            // balls per shot
    int BonusBalls() const { return bonusBalls_; }          // added by the ball bonus
    int LaunchedCount() const { return launchedCount_; }    // balls launched in the running shot
    int ExtraBallCount() const { return extraBallCount_; }  // collected from add-ball blocks this turn
    float ShotTime() const { return shotTime_; }            // real seconds since the shot started
    float TimeScale() const { return timeScale_; }          // 1 to 3, the speed-up of a long shot
    bool SpeedUpShown(SpeedUp speedUp) const { return speedUpShown_[Index(speedUp)]; }
    const std::vector<int>& WarpList() const { return warpList_; }  // ids of balls to process

    // A new game: everything starts over but the ball count, which the set-up decides.
    void StartGame() { *this = GameShotState(ballCount_); }
    void SetBallCount(int balls) { ballCount_ = balls; }

    // The volley leaves: nothing launched yet, the first ball due on the first frame.
    void Begin(int firstBallInterval) {
        playActive_ = true;
        launchedCount_ = 0;
        shotIntervalCounter_ = firstBallInterval;
        shotTime_ = 0.f;
    }
    // One frame of the shot: the group of balls the next body stands for once `shotInterval`
    // frames have passed since the last launch and balls are left to launch; else 0.
    int LaunchDue(const VolleyPlan& plan, int shotInterval) {
        if (launchedCount_ >= plan.Total()) return 0;
        if (++shotIntervalCounter_ < shotInterval) return 0;
        shotIntervalCounter_ = 0;
        const int groupSize = plan.GroupSizeAfter(launchedCount_);
        launchedCount_ += groupSize;
        return groupSize;
    }
    // Nothing more leaves in this shot: the volley counts as launched whole.
    void StopLaunching(int ballTotal) { launchedCount_ = ballTotal; }
    void AddShotTime(float realSeconds) { shotTime_ += realSeconds; }
    // The speed-up climbs by realSeconds / rampTime, kept between 1 and `cap`.
    void RampSpeed(float realSeconds, float rampTime, float cap) {
        timeScale_ = std::clamp(timeScale_ + realSeconds / rampTime, 1.f, cap);
    }
    void ResetSpeed() { timeScale_ = 1.f; }
    // True the first time in a shot a speed-up is shown.
    bool ShowSpeedUpOnce(SpeedUp speedUp) { return !std::exchange(speedUpShown_[Index(speedUp)], true); }

    void QueueWarp(int ballId) { warpList_.push_back(ballId); }
    void ClearWarps() { warpList_.clear(); }
    void CollectExtraBalls(int balls) { extraBallCount_ += balls; }
    // Each ball bonus adds `share` of the ball count.
    void AddBonusBalls(double share) { bonusBalls_ = static_cast<int>(bonusBalls_ + ballCount_ * share); }

    // The shot is over (its last ball came back, or the undo item took it back): the next one
    // may show the speed-ups again.
    void End() {
        playActive_ = false;
        speedUpShown_ = {};
    }
    // The undo item took the shot back: its collected balls are lost and nothing more leaves.
    void TakeBack() {
        extraBallCount_ = 0;
        launchedCount_ = ballCount_;
        End();
    }
    // The turn's end: the collected balls join the ball count; the ball bonus ends unless its
    // animation still shows.
    void EndTurn(bool bonusShowing) {
        ballCount_ += extraBallCount_;
        extraBallCount_ = 0;
        if (!bonusShowing) bonusBalls_ = 0;
    }

private:
    explicit GameShotState(int ballCount) : ballCount_(ballCount) {}
    static size_t Index(SpeedUp speedUp) { return static_cast<size_t>(speedUp); }

    bool playActive_ = false;
    int ballCount_ = 50;
    int bonusBalls_ = 0;
    int launchedCount_ = 0;
    int extraBallCount_ = 0;
    int shotIntervalCounter_ = 0;  // frames since the last launch
    float shotTime_ = 0.f;
    float timeScale_ = 1.f;
    std::array<bool, 2> speedUpShown_{};
    std::vector<int> warpList_;
};
