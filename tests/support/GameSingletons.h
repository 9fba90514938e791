#pragma once
// Drops every game manager (each has registered its own reset) so that the next GetInstance
// builds a fresh one, and disconnects the host. Tests and benchmarks that run the game in-process
// call it before and after each run. The HTTP client goes first: no answer meant for an earlier
// run reaches the fresh managers.

#include "bridge/HostConnection.h"
#include "common/SingletonResets.h"
#include "core/MetaInfo.h"
#include "core/TuningValues.h"
#include "engine/net/HttpClient.h"

namespace test_support {

inline void ResetGameSingletons() {
    engine::HttpClient::reset();
    HostConnection::Install(nullptr);
    singleton_resets::ResetAll();
    MetaInfo::UseTuning(TuningValues());  // the default tuning, which a test may have changed
}

}  // namespace test_support
