#pragma once
// Shared set-up for the file, settings and HTTP tests: a fresh temporary folder per test (the
// shared TempFolder) and quiet, empty log lines to assert on.

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "tests/support/TempFolder.h"

namespace engine::testing {

// Clears the log before and after each test and keeps it off stderr.
class QuietLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        Log::clearRecent();
    }
    void TearDown() override { Log::clearRecent(); }
};

}  // namespace engine::testing
