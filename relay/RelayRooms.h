#pragma once
// The relay's rooms, apart from the network: waiting players are paired two by two in the order
// they asked; the first of a pair picks the map; a room then passes each side's status values
// and rematch requests to the other side only, and referees the match: one verdict of the same
// final counts for both sides (RelayProtocol.h). Clients are known by the id the network layer
// gave their connection, never by anything they say. A client that sends a packet that does not
// decode, a relay-side kind, an oversized packet or packets faster than the flood limit, or that
// neither joins nor resumes within the join deadline, is dropped; its room, and only its room, is
// torn down. A side whose connection is lost keeps its seat for a grace period and can take it
// back with the token it was given (also before the relay has noticed the loss: the old
// connection is then closed); what it missed meanwhile is handed to it at once.
//
// A relay of a fleet has a matchmaker: joins then go to the fleet's shared queue instead of this
// relay's, the paired player is told where its match is (Assigned), and a room here is opened
// by the tickets the two players present (Claim); once both seats are claimed it goes on as any
// room. A seat not claimed in time closes the room, and the side already there hears RoomGone.

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "RelayMatchmaker.h"
#include "RelayProtocol.h"

namespace relay {

struct RelaySettings {
    double reconnectGraceSeconds = 8;
    // A connection that has sent neither Join nor Resume this long after connecting is dropped.
    double joinDeadlineSeconds = 5;
    // How long the verdict waits for the second side's Finish after the first one.
    double verdictWaitSeconds = 3;
    // Token bucket per client: up to `floodBurst` packets at once, `floodRatePerSecond` after.
    double floodBurst = 40;
    double floodRatePerSecond = 20;
    // A fleet's match waits this long for the second ticket. Short: a relay that died leaves its
    // waiting players in the shared queue until its record expires, and a match with one of them
    // frees its other player only after this wait.
    double claimSeconds = 5;
};

// Why a client was dropped; the first few are the rooms', the others the network layer's.
enum class DropReason { Malformed, Oversized, Flooding, JoinDeadline, AddressCap, Count };
// "malformed packet", ... for the log; "malformed", ... for the metrics.
const char* DropReasonText(DropReason reason);
const char* DropReasonLabel(DropReason reason);

// What the rooms ask of the network layer.
class RelayTransport {
public:
    virtual ~RelayTransport() = default;
    virtual void Send(ClientId client, const relay_protocol::Message& message) = 0;
    // Ends the connection at once; the rooms have already forgotten the client.
    virtual void Disconnect(ClientId client) = 0;
    virtual void Log(const std::string& line) = 0;
};

// The rooms' figures, for the operator's metrics.
struct RelayRoomFigures {
    size_t clients = 0, waiting = 0, rooms = 0, playing = 0;
    uint64_t matchesEnded = 0, resumesRefused = 0;
    uint64_t drops[static_cast<size_t>(DropReason::Count)] = {};
};

class RelayRooms {
public:
    // `now` arguments are seconds since the epoch (the match log shows them as UTC times).
    // `matchmaker`: the fleet's shared matchmaking, or null for a relay alone.
    RelayRooms(RelayTransport& transport, RelaySettings settings, RelayMatchmaker* matchmaker = nullptr);

    void OnConnect(ClientId client, double now);
    void OnPacket(ClientId client, const uint8_t* data, size_t size, double now);
    void OnDisconnect(ClientId client, double now);
    // Ends the rooms whose absent side did not come back in time, gives the verdicts that have
    // waited long enough and drops the connections that missed the join deadline.
    void Tick(double now);
    // The fleet paired a waiting player of this relay with a match on `relayAddress`.
    void OnAssigned(ClientId client, const std::string& relayAddress, const relay_protocol::Ticket& ticket);
    void OnClaimAnswer(ClientId client, const ClaimAnswer& answer, double now);

    size_t RoomCount() const { return rooms_.size(); }
    size_t WaitingCount() const { return waiting_.size(); }
    RelayRoomFigures Figures() const;

private:
    using RoomId = uint32_t;
    enum class Phase { ChoosingMap, Playing, Decided };

    struct Client {
        double floodTokens = 0;
        double lastPacket = 0;
        double connectedAt = 0;
        bool admitted = false;  // has sent Join or Resume
        RoomId room = 0;        // 0: in no room
        int seat = 0;
        bool waiting = false;
        bool claiming = false;
        std::string nation, name;
    };
    struct Seat {
        std::optional<ClientId> client;  // empty while the connection is lost
        relay_protocol::SeatToken token{};
        std::string nation, name;
        bool rematch = false;
        bool sawMatchStart = false;
        std::optional<int32_t> lastStatus;  // this match's latest Status or Finish
        bool finished = false;
        int finalCount = 0;  // the verdict's count, once decided
        double absentUntil = 0;
    };
    struct Room {
        Seat seats[2];
        Phase phase = Phase::ChoosingMap;
        int map = 0;
        int match = 0;  // the relay's match number while playing
        double matchStart = 0;
        double verdictDue = 0;     // 0 until the first Finish
        long long fleetMatch = 0;  // 0: paired by this relay
        bool announced = true;     // both sides know they are paired
    };

    bool AdmitPacket(ClientId id, Client& client, size_t size, double now);
    void Dispatch(ClientId id, Client& client, const relay_protocol::Message& message, double now);
    void Join(ClientId id, Client& client, const relay_protocol::Message& message);
    void PairWaiting();
    // Sends each side its opponent and seat token, and asks the first side for the map.
    void Announce(Room& room);
    void ClaimSeat(ClientId id, Client& client, const relay_protocol::Ticket& ticket);
    void ChooseMap(Client& client, int map, double now);
    void Report(Client& client, int32_t status);
    void Finish(Client& client, int32_t status, double now);
    void Decide(RoomId roomId, double now);
    void AskRematch(Client& client);
    void StartRematch(Client& client);
    void Resume(ClientId id, Client& client, const relay_protocol::SeatToken& token);
    void CatchUp(const Room& room, int seat);
    void SendToOpponent(const Client& client, relay_protocol::Kind kind, int32_t value = 0);
    void SendToSeat(const Seat& seat, const relay_protocol::Message& message);
    void Drop(ClientId id, DropReason reason, bool logIt = true);
    void DropLateJoiners(double now);
    void LeaveWaiting(ClientId id, Client& client);
    // Tells the sides still present (but `leaver`) that the opponent left, logs the match and
    // forgets the room.
    void TearDown(RoomId roomId, const std::string& reason, std::optional<ClientId> leaver = std::nullopt);
    void LogMatchEnd(const Room& room, double now, const std::string& reason);
    Room* RoomOf(const Client& client);
    std::optional<relay_protocol::SeatToken> NewToken();

    RelayTransport& transport_;
    RelaySettings settings_;
    RelayMatchmaker* matchmaker_;
    std::unordered_map<ClientId, Client> clients_;
    std::map<RoomId, Room> rooms_;
    std::map<relay_protocol::SeatToken, RoomId> seatTokens_;
    std::deque<ClientId> waiting_;
    std::unordered_map<long long, RoomId> fleetRooms_;
    RoomId lastRoom_ = 0;
    int lastMatch_ = 0;
    double now_ = 0;
    // Late joiners are logged once per burst: the count so far and when the burst began.
    uint64_t lateJoinersUnlogged_ = 0;
    double lateJoinBurstStart_ = 0;
    uint64_t matchesEnded_ = 0, resumesRefused_ = 0;
    uint64_t drops_[static_cast<size_t>(DropReason::Count)] = {};
};

}  // namespace relay
