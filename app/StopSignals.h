#pragma once
// Ctrl-C and SIGTERM end the run cleanly: the frame loop stops at the end of its frame, and the
// last screenshot and the state dump are still written. The loop sees the request only between
// frames, so a call that blocks the engine thread (a present, the audio device's close, a
// transfer's end at exit) would keep the game running; a stopped game therefore ends on its own
// once the grace time has passed, and at once on a second signal, with the shell's code for the
// signal (128 + its number).

namespace tandrelle {

constexpr unsigned kStopGraceSeconds = 10;

void watchStopSignals(unsigned graceSeconds = kStopGraceSeconds);
bool isStopRequested();

}  // namespace tandrelle
