// The project's assert: a broken contract is logged in every build and stops the program when
// contracts are fatal, as they are in every test executable.

#include <gtest/gtest.h>

#include "engine/base/Contract.h"
#include "engine/base/Log.h"

namespace {

TEST(ContractTest, ABrokenContractStopsATestExecutable) {
    EXPECT_TRUE(engine::contract::IsFatal());
    TANDRELLE_ASSERT(1 + 1 == 2);
    EXPECT_DEATH(TANDRELLE_ASSERT(1 + 1 == 3), "broken contract at .*ContractTest.cpp:[0-9]+: 1 \\+ 1 == 3");
}

TEST(ContractTest, WhenNotFatalItIsLoggedAndTheCallerGoesOnToItsSafeReturn) {
    engine::Log::setEcho(false);
    engine::Log::clearRecent();
    engine::contract::SetFatal(false);
    TANDRELLE_ASSERT(2 < 1);
    engine::contract::SetFatal(true);
    EXPECT_TRUE(engine::Log::contains("2 < 1"));
    engine::Log::setEcho(true);
}

}  // namespace
