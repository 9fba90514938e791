#pragma once
// How a versus match ended: a count reaching 0, the clock running out, the opponent leaving, or
// this side's own connection to the room being lost. The play scene decides it; the result
// popup and the state dump show it.

enum class MatchEnd { Running, Cleared, Time, OpponentLeft, ConnectionLost };

// The name of an end in the state dump; nullptr while the match runs.
inline const char* MatchEndName(MatchEnd end) {
    switch (end) {
        case MatchEnd::Running: return nullptr;
        case MatchEnd::Cleared: return "cleared";
        case MatchEnd::Time: return "time";
        case MatchEnd::OpponentLeft: return "opponentLeft";
        case MatchEnd::ConnectionLost: return "connectionLost";
    }
    return nullptr;
}
