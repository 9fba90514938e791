// The pause's named changes, without a scene: what a pause holds is kept over a second pause
// until the resume releases it.

#include <gtest/gtest.h>

#include "game/GamePauseState.h"

namespace {

TEST(GamePauseStateTest, ASecondPauseKeepsWhatBothFrozeUntilTheResumeReleasesIt) {
    GamePauseState pause;
    EXPECT_FALSE(pause.Holds());
    int first = 0, second = 0;
    pause.HoldSchedulerTargets({&first});
    pause.HoldSchedulerTargets({&first, &second});
    EXPECT_EQ(pause.PausedSchedulerTargets().size(), 2u);
    EXPECT_TRUE(pause.Holds());
    pause.Release();
    EXPECT_FALSE(pause.Holds());
}

}  // namespace
