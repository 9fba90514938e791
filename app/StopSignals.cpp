/*
 * The handler only sets a flag for isStopRequested() to poll, because little else is permitted
 * inside a signal handler.
 */
#include "app/StopSignals.h"

#include <csignal>

namespace tandrelle {
namespace {

volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int) { stopRequested = 1; }

}  // namespace

void watchStopSignals() {
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
}

bool isStopRequested() { return stopRequested != 0; }

}  // namespace tandrelle
