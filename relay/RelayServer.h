#pragma once
// The relay on the network: an ENet host that gives every connection a client id of its own,
// feeds the rooms its packets and connection events, and carries the rooms' answers back as
// reliable packets. Lost connections are noticed within a few seconds.

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "FleetMatchmaking.h"
#include "RelayRooms.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

namespace relay {

struct RelayServerOptions {
    std::string bindAddress = "127.0.0.1";
    uint16_t port = 0;  // 0: a free port chosen by the system
    size_t maxClients = 4000;
    RelaySettings rooms;
    // Set: this relay is one of a fleet sharing its matchmaking through Redis.
    std::optional<FleetSettings> fleet;
};

class RelayServer : public RelayTransport {
public:
    // Null (and `error` filled) when the address cannot be bound.
    static std::unique_ptr<RelayServer> Open(const RelayServerOptions& options, std::string& error);
    ~RelayServer() override;

    uint16_t Port() const { return port_; }
    // Serves until `stop` is set (checked at least every 50 ms).
    void Run(const std::atomic<bool>& stop);

    void Send(ClientId client, const relay_protocol::Message& message) override;
    void Disconnect(ClientId client) override;
    void Log(const std::string& line) override;

private:
    RelayServer(ENetHost* host, const RelayServerOptions& options);
    void ServiceEvents(int timeoutMs);
    // Hands the rooms what the fleet's thread has brought, and tells it this relay's load.
    void ServiceFleet();

    ENetHost* host_;
    uint16_t port_ = 0;
    size_t maxClients_;
    std::unique_ptr<FleetMatchmaking> fleet_;
    RelayRooms rooms_;
    std::unordered_map<ClientId, ENetPeer*> peers_;
    ClientId lastClient_ = 0;
};

}  // namespace relay
