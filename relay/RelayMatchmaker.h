#pragma once
// What the rooms ask of a fleet's shared matchmaking when the relay is one of several: waiting
// players are queued in one place for every relay, and a paired player comes back with a ticket
// for the relay that holds the match. Answers arrive later, through RelayRooms::OnAssigned and
// RelayRooms::OnClaimAnswer, on the relay's own thread.

#include <cstdint>
#include <string>

#include "RelayProtocol.h"

namespace relay {

using ClientId = uint32_t;

class RelayMatchmaker {
public:
    virtual ~RelayMatchmaker() = default;
    virtual void Enqueue(ClientId client, const std::string& nation, const std::string& name) = 0;
    virtual void Withdraw(ClientId client) = 0;
    virtual void Claim(ClientId client, const relay_protocol::Ticket& ticket) = 0;
};

// A ticket's answer: the seat it gives in which match, and who sits opposite.
struct ClaimAnswer {
    bool accepted = false;
    std::string reason;  // when refused
    long long match = 0;
    int seat = 0;
    std::string opponentNation, opponentName;
};

}  // namespace relay
