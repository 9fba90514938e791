#pragma once
// The desktop host's connection to the versus relay (relay/RelayProtocol.h): asks for a match,
// carries the game's map choice, status values, rematch requests and leaving to the room, and
// reports what arrives from the room to a listener. A connection lost in a room is tried again
// with the seat's token for a few seconds before the listener hears that it is lost.
// With a fleet of relays the relay named may answer with the address of another one and a
// ticket: the client goes there and presents it, and the listener hears nothing of the move. A
// ticket that finds no match (or an assigned relay that cannot be reached) puts the client back
// in the queue.
// Non-blocking: Service() handles whatever has arrived; call it every frame.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "relay/RelayProtocol.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

class VersusRoomListener {
public:
    virtual ~VersusRoomListener() = default;
    // Paired with an opponent; the match starts once one side has picked the map.
    virtual void OnPaired(const std::string& nation, const std::string& name) = 0;
    // This side picks the map (first match and rematches).
    virtual void OnMapRequest() = 0;
    virtual void OnMatchStart(int map) = 0;
    virtual void OnOpponentStatus(int32_t status) = 0;
    // The relay's verdict of the match: the final block counts, this side's first.
    virtual void OnVerdict(int ownCount, int opponentCount) = 0;
    virtual void OnOpponentRematch() = 0;
    // The opponent left or was gone too long; the room is closed.
    virtual void OnOpponentLeft() = 0;
    // The opponent's lost connection came back.
    virtual void OnOpponentBack() = 0;
    // This side's own connection was lost in a room and could not take its seat back.
    virtual void OnConnectionLost() = 0;
    // The relay could not be reached, or the connection was lost before a room was found.
    virtual void OnUnreachable() = 0;
};

struct RelayAddress {
    std::string host;
    uint16_t port = 0;
};

// "HOST:PORT" with a port from 1 to 65535; nullopt otherwise.
std::optional<RelayAddress> ParseRelayAddress(const std::string& text);
// One or more of them separated by commas (the relays of one fleet); nullopt when one is bad.
std::optional<std::vector<RelayAddress>> ParseRelayAddresses(const std::string& text);

class VersusRoomClient {
public:
    struct Timing {
        double connectSeconds = 3;    // a connection attempt gives up after this long
        double reconnectSeconds = 6;  // a lost room connection is tried again for this long
    };

    // `relays`: at least one; a request goes to the first, and to the next while it cannot be
    // reached.
    VersusRoomClient(std::vector<RelayAddress> relays, VersusRoomListener& listener, Timing timing);
    ~VersusRoomClient();
    VersusRoomClient(const VersusRoomClient&) = delete;
    VersusRoomClient& operator=(const VersusRoomClient&) = delete;

    // Connects and waits for an opponent. Ignored while already waiting or in a room.
    void RequestMatch(const std::string& nation, const std::string& name);
    void ChooseMap(int map);
    void SendStatus(int32_t status);
    // This side's match has ended on its own: the final status, for the relay's verdict. Sent
    // once the seat is back when the connection is being regained.
    void Finish(int32_t status);
    void AskRematch();
    void StartRematch();
    // Leaves the queue or the room and closes the connection.
    void Leave();

    void Service();

    // Paired with an opponent (also while taking a lost seat back).
    bool InRoom() const { return state_ == State::InRoom || state_ == State::Reconnecting; }
    bool IsIdle() const { return state_ == State::Idle; }
    // Asked the relay for an opponent (connected, not paired yet).
    bool IsWaiting() const { return state_ == State::Waiting; }
    // "HOST:PORT" of the relay this client talks to: the one named, or the one a fleet assigned.
    std::string RelayInUse() const;

private:
    enum class State { Idle, Connecting, Waiting, InRoom, Reconnecting };

    bool Connect();
    void Send(const relay_protocol::Message& message);
    void Receive(const uint8_t* data, size_t size);
    void OnConnected();
    void OnConnectionEnded();
    void CloseConnection();
    void FollowAssignment(const relay_protocol::Message& assigned);
    // Queues again elsewhere after the relay in use failed: from an assigned relay back to the
    // named one, from a named one to the next. False once every choice of this request failed.
    bool QueueElsewhere();
    bool InUse(const RelayAddress& relay) const { return relay.host == relay_.host && relay.port == relay_.port; }

    const std::vector<RelayAddress> relays_;
    size_t home_ = 0;       // the named relay this request queues on
    size_t triesLeft_ = 0;  // of this request
    RelayAddress relay_;
    VersusRoomListener& listener_;
    Timing timing_;
    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
    State state_ = State::Idle;
    relay_protocol::Message join_;
    relay_protocol::SeatToken seatToken_{};
    std::optional<int32_t> unsentFinish_;
    std::optional<relay_protocol::Ticket> ticket_;  // to present once connected
    double reconnectUntil_ = 0;
};
