#pragma once
// Bytes from the operating system's secure random source (getrandom), for the seat tokens: no
// client can learn anything from its own tokens about anyone else's.

#include <cstddef>
#include <cstdint>

namespace relay {

// Fills `size` bytes; false (and the bytes unusable) when the system source fails.
bool FillSecureRandom(uint8_t* bytes, size_t size);

}  // namespace relay
