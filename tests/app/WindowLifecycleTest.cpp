/*
 * Replays lists of SDL window events through a WindowLifecycle and checks the change it reports
 * for each event. Every story is a row of data, and the single parameterised test runs them all,
 * so a new case needs only a new row. State carries over from one event to the next within a
 * story, which is how an event can give a change the first time and NONE when the window is
 * already there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/sdl/WindowLifecycle.h"

namespace engine {
namespace {

using Change = WindowLifecycle::Change;

// The two lists run in parallel: changes[i] is the answer to events[i], so an event without effect
// still needs its NONE. The name ends up in the test's name, so it must be unique and hold only
// letters, digits and underscores.
struct Story {
    const char* name;
    std::vector<Uint8> events;
    std::vector<Change> changes;
};

class WindowLifecycleStories : public ::testing::TestWithParam<Story> {};

TEST_P(WindowLifecycleStories, CrossBetweenBackgroundAndForegroundOnce) {
    // A fresh object for each story, so no story starts in the background because of another.
    WindowLifecycle lifecycle;
    std::vector<Change> changes;
    for (Uint8 event : GetParam().events) changes.push_back(lifecycle.onWindowEvent(event));
    EXPECT_EQ(changes, GetParam().changes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowLifecycleStories,
    ::testing::Values(Story{"minimise_and_restore",
                            {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                            {Change::ENTERED_BACKGROUND, Change::ENTERED_FOREGROUND}},
                      // A window that loses the focus to another keeps running.
                      Story{"focus_lost_and_gained_change_nothing",
                            {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
                            {Change::NONE, Change::NONE}},
                      // Minimising also takes the focus: restoring brings the app back, focused or not.
                      Story{"minimise_takes_focus",
                            {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED,
                             SDL_WINDOWEVENT_FOCUS_GAINED},
                            {Change::ENTERED_BACKGROUND, Change::NONE, Change::ENTERED_FOREGROUND, Change::NONE}},
                      Story{"hidden_and_shown",
                            {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN},
                            {Change::ENTERED_BACKGROUND, Change::ENTERED_FOREGROUND}},
                      Story{"resizing_and_moving_change_nothing",
                            {SDL_WINDOWEVENT_RESIZED, SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_SIZE_CHANGED},
                            {Change::NONE, Change::NONE, Change::NONE}},
                      Story{"repeated_events_cross_once",
                            {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_RESTORED,
                             SDL_WINDOWEVENT_SHOWN},
                            {Change::ENTERED_BACKGROUND, Change::NONE, Change::ENTERED_FOREGROUND, Change::NONE}}),
    [](const ::testing::TestParamInfo<Story>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
