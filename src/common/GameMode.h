#pragma once
// The four ways to play; stored and passed as an integer.

enum class GameMode : int {
    Stage = 0,        // numbered stages from the stage list
    HundredBall = 1,  // one shot on a randomly chosen hundred-balls map
    Classic = 2,      // endless generated rows
    Multi = 3,        // versus, live or against a recorded opponent
};
