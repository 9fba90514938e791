// The phase's named changes, without a scene: readiness reported only when it changes and the
// hint taken down once.

#include <gtest/gtest.h>

#include "game/GamePhaseState.h"

namespace {

TEST(GamePhaseStateTest, ReadinessReportsOnlyAChangeAndTheHintComesDownOnce) {
    GamePhaseState phase;
    EXPECT_FALSE(phase.SetReady(false));
    EXPECT_TRUE(phase.SetReady(true));
    EXPECT_FALSE(phase.SetReady(true));
    EXPECT_TRUE(phase.SetReady(false));

    EXPECT_FALSE(phase.DismissHint());  // none is up before the start
    phase.Start(true);
    EXPECT_TRUE(phase.Started());
    EXPECT_TRUE(phase.DismissHint());
    EXPECT_FALSE(phase.DismissHint());
    EXPECT_FALSE(phase.Hint());
}

}  // namespace
