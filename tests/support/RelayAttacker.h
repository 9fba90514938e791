#pragma once
// An attacker of the versus relay on 127.0.0.1, for the relay tests and the connect-storm
// bench: from 127.0.0.2 it holds idle ENet connections (they connect and never ask for a
// match), and from 127.0.0.3 it sprays hand-made ENet CONNECT datagrams that it never answers,
// so that each would hold a half-open connection slot of the relay until ENet gives up on it.
// It runs on a thread of its own from construction to destruction.

#include <arpa/inet.h>
#include <enet/enet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

class RelayAttacker {
public:
    static constexpr const char* kIdleAddress = "127.0.0.2";
    static constexpr const char* kSprayAddress = "127.0.0.3";

    RelayAttacker(uint16_t relayPort, int idleConnections, int sprayDatagramsPerSecond)
        : thread_([=, this] { Run(relayPort, idleConnections, sprayDatagramsPerSecond); }) {}
    ~RelayAttacker() {
        stop_ = true;
        thread_.join();
    }
    RelayAttacker(const RelayAttacker&) = delete;
    RelayAttacker& operator=(const RelayAttacker&) = delete;

    // CONNECT datagrams sent so far.
    int Sprayed() const { return sprayed_; }

private:
    static double NowMs() {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    // One CONNECT command as ENet sends it, for a peer the sender will never be.
    static std::vector<uint8_t> ConnectDatagram(uint16_t outgoingPeerId, uint32_t connectId) {
        ENetProtocolHeader header{};
        header.peerID = htons(static_cast<uint16_t>(ENET_PROTOCOL_MAXIMUM_PEER_ID) |
                              static_cast<uint16_t>(ENET_PROTOCOL_HEADER_FLAG_SENT_TIME));
        header.sentTime = htons(static_cast<uint16_t>(NowMs()));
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

    static int SprayFrom() {
        const int spray = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in from{};
        from.sin_family = AF_INET;
        inet_pton(AF_INET, kSprayAddress, &from.sin_addr);
        if (spray >= 0 && bind(spray, reinterpret_cast<sockaddr*>(&from), sizeof from) == 0) return spray;
        if (spray >= 0) close(spray);
        return -1;
    }

    void Run(uint16_t relayPort, int idleConnections, int sprayDatagramsPerSecond) {
        ENetAddress relay{};
        enet_address_set_host_ip(&relay, "127.0.0.1");
        relay.port = relayPort;
        ENetAddress own{};
        enet_address_set_host_ip(&own, kIdleAddress);
        ENetHost* idle = idleConnections > 0 ? enet_host_create(&own, idleConnections, 1, 0, 0) : nullptr;
        for (int i = 0; idle && i < idleConnections; ++i) enet_host_connect(idle, &relay, 1, 0);
        const int spray = SprayFrom();
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        to.sin_port = htons(relayPort);

        double nextSprayMs = 0;
        uint32_t connectId = 1;
        while (!stop_) {
            if (spray >= 0 && NowMs() >= nextSprayMs) {
                for (int i = 0; i < sprayDatagramsPerSecond; ++i, ++sprayed_) {
                    const std::vector<uint8_t> bytes = ConnectDatagram(static_cast<uint16_t>(i % 4096), connectId++);
                    sendto(spray, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
                }
                nextSprayMs = NowMs() + 1000;
            }
            ENetEvent event;
            while (idle && enet_host_service(idle, &event, 0) > 0)
                if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (spray >= 0) close(spray);
        if (idle) enet_host_destroy(idle);
    }

    std::atomic<bool> stop_{false};
    std::atomic<int> sprayed_{0};
    std::thread thread_;
};
