#pragma once
// The memory figures --stats prints at exit: the process's peak resident memory and the decoded
// texture pixels it holds.

#include <string>

namespace tandrelle {

// One line: "peak resident A MB, texture pixels B MB held (N textures), C MB at most".
std::string memorySummary();

}  // namespace tandrelle
