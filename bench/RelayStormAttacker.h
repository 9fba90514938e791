#pragma once
// The attacker of the relay's connect-storm bench, in a process of its own: it holds idle ENet
// connections from one address (they connect and never ask for a match) and sprays hand-made
// ENet CONNECT datagrams from another, which it never answers, so that each would hold a
// half-open connection slot of the relay until ENet gives up on it.

#include <arpa/inet.h>
#include <enet/enet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "RelayLoadWorker.h"

namespace relay_load {

constexpr int kIdleConnections = 50;
constexpr int kSprayDatagrams = 4000;
constexpr double kSprayEverySeconds = 1.0;
constexpr const char* kIdleAddress = "127.0.0.2";
constexpr const char* kSprayAddress = "127.0.0.3";

// One CONNECT command as ENet sends it, for a peer the sender will never be.
inline std::vector<uint8_t> ConnectDatagram(uint16_t outgoingPeerId, uint32_t connectId) {
    ENetProtocolHeader header{};
    header.peerID = htons(static_cast<uint16_t>(ENET_PROTOCOL_MAXIMUM_PEER_ID) |
                          static_cast<uint16_t>(ENET_PROTOCOL_HEADER_FLAG_SENT_TIME));
    header.sentTime = htons(static_cast<uint16_t>(MonotonicMs()));
    ENetProtocolConnect connect{};
    connect.header.command = static_cast<uint8_t>(static_cast<int>(ENET_PROTOCOL_COMMAND_CONNECT) |
                                                  static_cast<int>(ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE));
    connect.header.channelID = 0xFF;
    connect.header.reliableSequenceNumber = htons(1);
    connect.outgoingPeerID = htons(outgoingPeerId);
    connect.incomingSessionID = connect.outgoingSessionID = 0xFF;
    connect.mtu = htonl(1400);
    connect.windowSize = htonl(32768);
    connect.channelCount = htonl(1);
    connect.packetThrottleInterval = htonl(ENET_PEER_PACKET_THROTTLE_INTERVAL);
    connect.packetThrottleAcceleration = htonl(ENET_PEER_PACKET_THROTTLE_ACCELERATION);
    connect.packetThrottleDeceleration = htonl(ENET_PEER_PACKET_THROTTLE_DECELERATION);
    connect.connectID = connectId;
    std::vector<uint8_t> bytes(sizeof header + sizeof connect);
    std::memcpy(bytes.data(), &header, sizeof header);
    std::memcpy(bytes.data() + sizeof header, &connect, sizeof connect);
    return bytes;
}

// Sprays CONNECT datagrams and services the idle connections for `seconds`. Returns the process
// exit code.
inline int RunAttacker(uint16_t port, double seconds) {
    if (enet_initialize() != 0) return 3;
    ENetAddress relayAddress{};
    enet_address_set_host_ip(&relayAddress, "127.0.0.1");
    relayAddress.port = port;
    ENetAddress idleAddress{};
    enet_address_set_host_ip(&idleAddress, kIdleAddress);
    ENetHost* idle = enet_host_create(&idleAddress, kIdleConnections, 1, 0, 0);
    if (!idle) return 4;
    for (int i = 0; i < kIdleConnections; ++i) enet_host_connect(idle, &relayAddress, 1, 0);

    const int spray = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in from{};
    from.sin_family = AF_INET;
    inet_pton(AF_INET, kSprayAddress, &from.sin_addr);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(port);
    if (spray < 0 || bind(spray, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0) return 5;

    const double endMs = MonotonicMs() + seconds * 1000;
    double nextSprayMs = 0;
    uint32_t connectId = 1;
    while (MonotonicMs() < endMs) {
        if (MonotonicMs() >= nextSprayMs) {
            for (int i = 0; i < kSprayDatagrams; ++i) {
                const std::vector<uint8_t> bytes = ConnectDatagram(static_cast<uint16_t>(i % 4096), connectId++);
                sendto(spray, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
            }
            nextSprayMs = MonotonicMs() + kSprayEverySeconds * 1000;
        }
        ENetEvent event;
        while (enet_host_service(idle, &event, 0) > 0)
            if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    close(spray);
    enet_host_destroy(idle);
    enet_deinitialize();
    return 0;
}

}  // namespace relay_load
