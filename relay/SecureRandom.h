#pragma once
// Bytes from the operating system's secure source, for what a client must not be able to guess.

#include <cstddef>

namespace relay {

// Fills `size` bytes; aborts the program when the system cannot give them, since a relay handing
// out guessable secrets must not run.
void FillSecureRandom(void* bytes, size_t size);

}  // namespace relay
