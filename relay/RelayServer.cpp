#include "RelayServer.h"

#include <enet/enet.h>

#include <chrono>
#include <cstdio>
#include <sys/socket.h>

#include "EnetLibrary.h"

namespace relay {
namespace {

// Packets up to this size reach the rooms, which drop a client whose packet is too long; ENet
// itself refuses longer ones.
constexpr size_t kLargestPacketRead = 4096;
constexpr size_t kMostQueuedBytesPerPeer = 64 * 1024;
// A connection is lost after 2 s without an answer when ENet has tried enough, 4 s at most.
constexpr enet_uint32 kTimeoutMinimumMs = 2000;
constexpr enet_uint32 kTimeoutMaximumMs = 4000;
constexpr int kServiceWaitMs = 50;
// A fleet's answers arrive from its thread; the loop looks for them this often.
constexpr int kFleetServiceWaitMs = 10;
// Room for a connect storm of thousands of clients (about 50 bytes each, several tries) while
// the loop is busy; the system may grant less.
constexpr int kReceiveBufferBytes = 8 << 20;

// Wall-clock time, because the rooms print these values as UTC times.
double Now() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

uint16_t BoundPort(ENetHost* host) {
    ENetAddress bound{};
    enet_socket_get_address(host->socket, &bound);
    return bound.port;
}

// The fleet's name for this relay: as given, with the bound port when none is given.
std::string PublicAddress(const FleetSettings& fleet, const std::string& bindAddress, uint16_t port) {
    const std::string& given = fleet.publicAddress;
    if (given.empty()) return bindAddress + ":" + std::to_string(port);
    if (given.find(':') == std::string::npos) return given + ":" + std::to_string(port);
    return given;
}

ClientId IdOf(const ENetPeer* peer) { return static_cast<ClientId>(reinterpret_cast<uintptr_t>(peer->data)); }

}  // namespace

std::unique_ptr<RelayServer> RelayServer::Open(const RelayServerOptions& options, std::string& error) {
    if (!relay_protocol::EnsureEnet()) {
        error = "the network library could not start";
        return nullptr;
    }
    ENetAddress address{};
    if (enet_address_set_host_ip(&address, options.bindAddress.c_str()) != 0) {
        error = "\"" + options.bindAddress + "\" is not an IPv4 address";
        return nullptr;
    }
    address.port = options.port;
    ENetHost* host = enet_host_create(&address, options.maxClients, 1, 0, 0);
    if (!host) {
        error = "cannot listen on " + options.bindAddress + ":" + std::to_string(options.port);
        return nullptr;
    }
    RelayServerOptions bound = options;
    if (bound.fleet) bound.fleet->publicAddress = PublicAddress(*bound.fleet, options.bindAddress, BoundPort(host));
    std::unique_ptr<RelayServer> server(new RelayServer(host, bound));
    if (options.metricsPort && server->MetricsPort() == 0) {
        error = "cannot serve metrics on 127.0.0.1:" + std::to_string(*options.metricsPort);
        return nullptr;
    }
    return server;
}

RelayServer::RelayServer(ENetHost* host, const RelayServerOptions& options)
    : host_(host),
      maxPerAddress_(options.maxPerAddress),
      maxClients_(options.maxClients),
      fleet_(options.fleet ? std::make_unique<FleetMatchmaking>(*options.fleet, options.maxClients) : nullptr),
      rooms_(*this, options.rooms, fleet_.get()) {
    host_->maximumPacketSize = kLargestPacketRead;
    host_->maximumWaitingData = kMostQueuedBytesPerPeer;
    // ENet counts every peer of an address, half-open ones too: a spray of CONNECT datagrams from
    // one address holds no more slots than this.
    host_->duplicatePeers = options.maxPerAddress;
    // Beyond the system's maximum only a privileged relay may go; otherwise the maximum stands.
    if (setsockopt(host_->socket, SOL_SOCKET, SO_RCVBUFFORCE, &kReceiveBufferBytes, sizeof kReceiveBufferBytes) != 0)
        enet_socket_set_option(host_->socket, ENET_SOCKOPT_RCVBUF, kReceiveBufferBytes);
    port_ = BoundPort(host_);
    if (options.metricsPort) metrics_ = std::make_unique<MetricsEndpoint>(*options.metricsPort);
}

RelayServer::~RelayServer() { enet_host_destroy(host_); }

void RelayServer::Run(const std::atomic<bool>& stop) {
    while (!stop) {
        ServiceEvents(fleet_ ? kFleetServiceWaitMs : kServiceWaitMs);
        if (fleet_) ServiceFleet();
        rooms_.Tick(Now());
        if (metrics_) metrics_->Serve([this] { return Figures(); });
    }
}

void RelayServer::ServiceFleet() {
    for (const FleetAssignment& assignment : fleet_->TakeAssignments())
        rooms_.OnAssigned(assignment.client, assignment.relayAddress, assignment.ticket);
    for (const auto& [client, answer] : fleet_->TakeClaimAnswers()) rooms_.OnClaimAnswer(client, answer, Now());
    for (const std::string& line : fleet_->TakeLogLines()) Log(line);
    fleet_->SetLoad(peers_.size(), maxClients_ > peers_.size() ? maxClients_ - peers_.size() : 0);
}

void RelayServer::ServiceEvents(int timeoutMs) {
    ENetEvent event;
    while (enet_host_service(host_, &event, timeoutMs) > 0) {
        timeoutMs = 0;
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT: OnConnect(event.peer); break;
            case ENET_EVENT_TYPE_RECEIVE:
                rooms_.OnPacket(IdOf(event.peer), event.packet->data, event.packet->dataLength, Now());
                enet_packet_destroy(event.packet);
                break;
            case ENET_EVENT_TYPE_DISCONNECT: OnDisconnect(event.peer); break;
            default: break;
        }
    }
}

void RelayServer::OnConnect(ENetPeer* peer) {
    size_t& fromAddress = connectionsPerAddress_[peer->address.host];
    if (fromAddress >= maxPerAddress_) {
        // ENet's own count lets a peer through while an earlier one of the address is leaving.
        ++addressCapDrops_;
        char address[32] = "?";
        enet_address_get_host_ip(&peer->address, address, sizeof address);
        Log(std::string("client from ") + address + " refused: " + DropReasonText(DropReason::AddressCap));
        enet_peer_disconnect_now(peer, 0);
        return;
    }
    ++fromAddress;
    const ClientId id = ++lastClient_;
    peer->data = reinterpret_cast<void*>(static_cast<uintptr_t>(id));
    enet_peer_timeout(peer, 0, kTimeoutMinimumMs, kTimeoutMaximumMs);
    peers_[id] = peer;
    rooms_.OnConnect(id, Now());
}

void RelayServer::OnDisconnect(ENetPeer* peer) {
    const ClientId id = IdOf(peer);
    if (id == 0) return;  // refused at its connection
    ReleaseAddress(peer);
    peers_.erase(id);
    rooms_.OnDisconnect(id, Now());
}

void RelayServer::ReleaseAddress(const ENetPeer* peer) {
    auto count = connectionsPerAddress_.find(peer->address.host);
    if (count != connectionsPerAddress_.end() && --count->second == 0) connectionsPerAddress_.erase(count);
}

RelayFigures RelayServer::Figures() const {
    RelayFigures figures;
    figures.rooms = rooms_.Figures();
    figures.rooms.drops[static_cast<size_t>(DropReason::AddressCap)] += addressCapDrops_;
    for (const auto& [id, peer] : peers_) figures.deliveryDelays.push_back(peer->roundTripTime / 2000.0);
    if (fleet_) figures.fleet = fleet_->Figures();
    return figures;
}

void RelayServer::Send(ClientId client, const relay_protocol::Message& message) {
    auto peer = peers_.find(client);
    if (peer == peers_.end()) return;
    const std::vector<uint8_t> bytes = relay_protocol::Encode(message);
    // Reliable packets on one channel arrive in order, so a client sees Paired before MapRequest.
    enet_peer_send(peer->second, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
}

void RelayServer::Disconnect(ClientId client) {
    auto peer = peers_.find(client);
    if (peer == peers_.end()) return;
    ReleaseAddress(peer->second);
    enet_peer_disconnect_now(peer->second, 0);
    peers_.erase(peer);
}

void RelayServer::Log(const std::string& line) {
    std::printf("%s\n", line.c_str());
    // Output to a pipe is buffered in blocks; without the flush a reading process would get the
    // lines late.
    std::fflush(stdout);
}

}  // namespace relay
