#pragma once
// The state of a versus match between the two sides, kept by the bridge: whether the opponent is
// still there, and who has asked for a rematch. Only the named changes below write it; the host's
// messages, the result popup and the play scene call them.

class VersusSession {
public:
    // No live opponent: a recorded one plays, or the live one is gone.
    bool IsDisconnected() const { return disconnected_; }
    bool PlayerAskedForRematch() const { return playerRematch_; }
    bool OpponentAskedForRematch() const { return opponentRematch_; }

    // A match starts: against a recorded opponent there is no live one; nobody has asked yet.
    void StartMatch(bool recordedOpponent) {
        disconnected_ = recordedOpponent;
        playerRematch_ = false;
        opponentRematch_ = false;
    }
    void AskForRematch() { playerRematch_ = true; }
    // The player leaves the result for home.
    void WithdrawRematch() { playerRematch_ = false; }
    // The opponent asks for a rematch, so it is there.
    void OpponentAsksForRematch() {
        opponentRematch_ = true;
        disconnected_ = false;
    }
    // The opponent's lost connection came back.
    void OpponentBack() { disconnected_ = false; }
    // The opponent left or this side's connection is lost: its rematch request goes with it.
    void LoseOpponent() {
        opponentRematch_ = false;
        disconnected_ = true;
    }
    // This side left the room (a rematch it cannot play).
    void LeaveRoom() { disconnected_ = true; }

private:
    bool disconnected_ = false;
    bool playerRematch_ = false;
    bool opponentRematch_ = false;
};
