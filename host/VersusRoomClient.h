#pragma once
// The desktop host's connection to the versus relay (relay/RelayProtocol.h): asks for a match,
// carries the game's map choice, status values, rematch requests and leaving to the room, and
// reports what arrives from the room to a listener. A connection lost in a room is tried again
// with the seat's token for a few seconds before the listener hears that it is lost.
// Non-blocking: Service() handles whatever has arrived; call it every frame.

#include <cstdint>
#include <optional>
#include <string>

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

class VersusRoomClient {
public:
    struct Timing {
        double connectSeconds = 3;    // a connection attempt gives up after this long
        double reconnectSeconds = 6;  // a lost room connection is tried again for this long
    };

    VersusRoomClient(RelayAddress relay, VersusRoomListener& listener, Timing timing);
    ~VersusRoomClient();
    VersusRoomClient(const VersusRoomClient&) = delete;
    VersusRoomClient& operator=(const VersusRoomClient&) = delete;

    // Connects and waits for an opponent. Ignored while already waiting or in a room.
    void RequestMatch(const std::string& nation, const std::string& name);
    void ChooseMap(int map);
    void SendStatus(int32_t status);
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

private:
    enum class State { Idle, Connecting, Waiting, InRoom, Reconnecting };

    bool Connect();
    void Send(const relay_protocol::Message& message);
    void Receive(const uint8_t* data, size_t size);
    void OnConnected();
    void OnConnectionEnded();
    void CloseConnection();

    RelayAddress relay_;
    VersusRoomListener& listener_;
    Timing timing_;
    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
    State state_ = State::Idle;
    relay_protocol::Message join_;
    uint64_t seatToken_ = 0;
    double reconnectUntil_ = 0;
};
