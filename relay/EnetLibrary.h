#pragma once
// ENet wants one initialisation per process before any host is made; both the relay and the
// desktop host's room client go through this.

namespace relay_protocol {

// Initialises ENet on the first call (and registers its clean-up at exit). False when it fails.
bool EnsureEnet();

}  // namespace relay_protocol
