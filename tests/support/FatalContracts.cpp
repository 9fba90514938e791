// Linked into every test executable: a broken contract stops the test where it happens instead of
// passing quietly through the safe return behind it.

#include "engine/base/Contract.h"

namespace {
const bool kContractsFatal = (engine::contract::SetFatal(true), true);
}  // namespace
