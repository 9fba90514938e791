#pragma once
// Ctrl-C and SIGTERM end the run cleanly: the frame loop stops at the end of its frame, and the
// last screenshot and the state dump are still written.

namespace tandrelle {

void watchStopSignals();
bool isStopRequested();

}  // namespace tandrelle
