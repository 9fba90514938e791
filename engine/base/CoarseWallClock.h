#pragma once
// Box2D times every island it solves with gettimeofday(), for a step profile that the game never
// reads: with a volley of balls in flight (each ball its own island) that is hundreds of clock
// reads a step, a fifth of the time of a copy that plays a candidate shot for the strong
// autoplay. This process's gettimeofday() is therefore our own: it reads the exact clock, as the
// C library's does, until coarse timing is turned on; then it reads the coarse clock (the
// kernel's last tick, a few milliseconds' resolution, no clock hardware read). Nothing in the
// game's play reads it, so turning it on changes no outcome.

namespace engine {

void setCoarseWallClock(bool coarse);

}  // namespace engine
