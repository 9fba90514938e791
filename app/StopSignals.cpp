/*
 * Turns stop signals into a flag that the program polls through isStopRequested. The first signal
 * stores its number and starts an alarm; the alarm or a second signal ends the process directly.
 */
#include "app/StopSignals.h"

#include <unistd.h>

#include <csignal>

namespace tandrelle {
namespace {

volatile std::sig_atomic_t stopRequested = 0;  // the signal's number once one came
unsigned stopGraceSeconds = kStopGraceSeconds;

constexpr int kSignalExitBase = 128;

// Only async-signal-safe calls below.
void endNow(int) { ::_exit(kSignalExitBase + stopRequested); }

void requestStop(int signal) {
    if (stopRequested) ::_exit(kSignalExitBase + signal);
    stopRequested = signal;
    ::alarm(stopGraceSeconds);
}

}  // namespace

void watchStopSignals(unsigned graceSeconds) {
    // Set before the handlers are installed, because requestStop reads it.
    stopGraceSeconds = graceSeconds;
    std::signal(SIGALRM, endNow);
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
}

bool isStopRequested() { return stopRequested != 0; }

}  // namespace tandrelle
