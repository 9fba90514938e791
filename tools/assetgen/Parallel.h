#pragma once
// Runs independent tasks on a few threads. Each task writes only its own result slot, so the
// output does not depend on the order the threads pick tasks up in.

#include <cstddef>
#include <functional>

namespace assetgen {

// Calls task(i) for every i below count and returns when all are done.
void parallelFor(size_t count, const std::function<void(size_t)>& task);

}  // namespace assetgen
