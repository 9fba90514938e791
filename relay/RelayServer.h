#pragma once
// The relay on the network: an ENet host that gives every connection a client id of its own,
// feeds the rooms its packets and connection events, and carries the rooms' answers back as
// reliable packets. Lost connections are noticed within a few seconds. No single address holds
// more than a few connection slots, half-open ones included, so no one sender can fill the
// relay; the socket's receive buffer is sized for thousands of players connecting at once.

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "FleetMatchmaking.h"
#include "RelayMetrics.h"
#include "RelayRooms.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

namespace relay {

struct RelayServerOptions {
    std::string bindAddress = "127.0.0.1";
    uint16_t port = 0;  // 0: a free port chosen by the system
    size_t maxClients = 4000;
    size_t maxPerAddress = 8;
    std::optional<uint16_t> metricsPort;  // none: no metrics endpoint; 0: a free port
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
    // The metrics endpoint's port; 0 when there is none.
    uint16_t MetricsPort() const { return metrics_ ? metrics_->Port() : 0; }
    // Serves until `stop` is set (checked at least every 50 ms).
    void Run(const std::atomic<bool>& stop);

    void Send(ClientId client, const relay_protocol::Message& message) override;
    void Disconnect(ClientId client) override;
    void Log(const std::string& line) override;

private:
    RelayServer(ENetHost* host, const RelayServerOptions& options);
    void ServiceEvents(int timeoutMs);
    void OnConnect(ENetPeer* peer);
    void OnDisconnect(ENetPeer* peer);
    void ReleaseAddress(const ENetPeer* peer);
    RelayFigures Figures() const;
    // Hands the rooms what the fleet's thread has brought, and tells it this relay's load.
    void ServiceFleet();

    ENetHost* host_;
    uint16_t port_ = 0;
    size_t maxPerAddress_;
    size_t maxClients_;
    std::unique_ptr<FleetMatchmaking> fleet_;
    RelayRooms rooms_;
    std::unique_ptr<MetricsEndpoint> metrics_;
    std::unordered_map<ClientId, ENetPeer*> peers_;
    std::unordered_map<uint32_t, size_t> connectionsPerAddress_;
    uint64_t addressCapDrops_ = 0;
    ClientId lastClient_ = 0;
};

}  // namespace relay
