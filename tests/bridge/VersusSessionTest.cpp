// The versus match state and its named changes: each change sets exactly the flags it names.

#include <gtest/gtest.h>

#include <functional>

#include "bridge/VersusSession.h"

namespace {

TEST(VersusSessionTest, EachChangeSetsOnlyWhatItNames) {
    using Change = std::function<void(VersusSession&)>;
    const struct {
        const char* name;
        Change change;
        bool disconnected, playerRematch, opponentRematch;
    } cases[] = {
        {"live match", [](VersusSession& s) { s.StartMatch(false); }, false, false, false},
        {"recorded match", [](VersusSession& s) { s.StartMatch(true); }, true, false, false},
        {"player asks", [](VersusSession& s) { s.AskForRematch(); }, true, true, true},
        {"player withdraws", [](VersusSession& s) { s.WithdrawRematch(); }, true, false, true},
        {"opponent asks", [](VersusSession& s) { s.OpponentAsksForRematch(); }, false, true, true},
        {"opponent back", [](VersusSession& s) { s.OpponentBack(); }, false, true, true},
        {"opponent lost", [](VersusSession& s) { s.LoseOpponent(); }, true, true, false},
        {"room left", [](VersusSession& s) { s.LeaveRoom(); }, true, true, true},
    };
    for (const auto& c : cases) {
        // From a session where everything is set, so that what a change leaves alone shows.
        VersusSession session;
        session.AskForRematch();
        session.OpponentAsksForRematch();
        session.LeaveRoom();
        c.change(session);
        EXPECT_EQ(session.IsDisconnected(), c.disconnected) << c.name;
        EXPECT_EQ(session.PlayerAskedForRematch(), c.playerRematch) << c.name;
        EXPECT_EQ(session.OpponentAskedForRematch(), c.opponentRematch) << c.name;
    }
}

}  // namespace
