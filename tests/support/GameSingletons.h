#pragma once
// The resets tests and benchmarks that run the game in-process call before and after each run.
// Each singleton has registered its own reset; the HTTP client goes first in both, so that no
// answer meant for an earlier run reaches the fresh managers. Both disconnect the host and put the
// default tuning back.

#include "bridge/HostConnection.h"
#include "core/MetaInfo.h"
#include "core/TuningValues.h"
#include "engine/base/SingletonResets.h"

namespace test_support {

// Every engine service and game manager: what a test starts from.
inline void ResetAllSingletons() {
    HostConnection::Install(nullptr);
    engine::singleton_resets::ResetAll();
    MetaInfo::UseTuning(TuningValues());  // the default tuning, which a test may have changed
}

// The game's managers only: a fresh game on the same engine, its folders and loaded sheets kept.
inline void ResetGameSingletons() {
    HostConnection::Install(nullptr);
    engine::singleton_resets::ResetManagers();
    MetaInfo::UseTuning(TuningValues());
}

}  // namespace test_support
