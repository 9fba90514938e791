#pragma once
// The state of one ball, kept as the user data of the ball's physics body.

#include <cstdint>

struct BallStatus {
    int32_t guideContacts = 0;  // counted contacts of the preview ball while tracing the guide line
    int32_t id = 0;             // also the tag of the ball's node; 0 is the preview ball
    int32_t groupSize = 0;      // how many balls this one stands for, set at launch
    bool landed = false;        // the ball touched the floor
    bool warp = false;          // the ball entered a warp entry and must be moved to the exit
};
