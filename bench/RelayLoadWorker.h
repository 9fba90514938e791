#pragma once
// One process of simulated versus players for the relay load bench, each player with its own
// ENet connection to the relay on 127.0.0.1.
//
// Well-behaved players (named "g" + their number) ask for a match, play it, and send a status
// every 100 ms for the given time. A status packs who sent it, its sequence number and when it
// left, so that the receiver can tell a message from another room, a gap, and the delay (the
// monotonic clock is the same in every process of the machine):
//   bits 31-22 sender number (0..1023), bits 21-13 sequence (0..511), bits 12-0 send time in
//   quarter milliseconds, modulo 2048 ms.
// Misbehaving players send garbage, oversized packets, relay-side kinds or floods, or join a
// match and then misbehave; the relay must drop them without touching the others.
//
// A worker writes one line per well-behaved player to its result file:
//   "player NUMBER OPPONENT SENT RECEIVED GAPS CROSSED"
// one line "delay MS" per status received and one line "pair MS" per well-behaved player paired:
// the time from its connection attempt to its Paired message.

#include <enet/enet.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "RelayProtocol.h"

namespace relay_load {

using relay_protocol::Kind;
using relay_protocol::Message;

constexpr double kStatusInterval = 0.1;
constexpr int kSenderBits = 10, kSequenceBits = 9, kTimeBits = 13;
constexpr double kTimeUnitMs = 0.25;

inline double MonotonicMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline int32_t PackStatus(int sender, int sequence, double nowMs) {
    const auto time = static_cast<uint32_t>(nowMs / kTimeUnitMs) & ((1u << kTimeBits) - 1);
    const uint32_t packed = (static_cast<uint32_t>(sender) << (kSequenceBits + kTimeBits)) |
                            ((static_cast<uint32_t>(sequence) & ((1u << kSequenceBits) - 1)) << kTimeBits) | time;
    return static_cast<int32_t>(packed);
}

struct Unpacked {
    int sender, sequence;
    double delayMs;
};

inline Unpacked UnpackStatus(int32_t value, double nowMs) {
    const auto packed = static_cast<uint32_t>(value);
    const uint32_t wrap = 1u << kTimeBits;
    const uint32_t sent = packed & (wrap - 1);
    const uint32_t now = static_cast<uint32_t>(nowMs / kTimeUnitMs) & (wrap - 1);
    return {static_cast<int>(packed >> (kSequenceBits + kTimeBits)),
            static_cast<int>((packed >> kTimeBits) & ((1u << kSequenceBits) - 1)),
            ((now - sent) & (wrap - 1)) * kTimeUnitMs};
}

enum class Behaviour { Good, Garbage, Oversized, RelaySideKind, Flood, JoinThenGarbage };

struct Player {
    int number = 0;
    Behaviour behaviour = Behaviour::Good;
    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
    int opponent = -1;
    double matchStartMs = -1;
    double connectMs = 0;
    double pairedMs = -1;
    double nextStatusMs = 0;
    int sent = 0, received = 0, gaps = 0, crossed = 0;
    int expectedSequence = 0;
    bool misbehaved = false;
    std::optional<relay_protocol::Ticket> ticket;  // a fleet's, to present once connected
};

inline void SendBytes(Player& player, const std::vector<uint8_t>& bytes) {
    enet_peer_send(player.peer, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
}

inline void SendMessage(Player& player, const Message& message) { SendBytes(player, relay_protocol::Encode(message)); }

inline void Join(Player& player) {
    Message join = relay_protocol::MakeMessage(Kind::Join);
    join.nation = "kr";
    join.name = (player.behaviour == Behaviour::Good ? "g" : "b") + std::to_string(player.number);
    SendMessage(player, join);
}

// What a misbehaving player does once connected (or, for JoinThenGarbage, once in a match).
inline void Misbehave(Player& player) {
    player.misbehaved = true;
    switch (player.behaviour) {
        case Behaviour::Garbage:
        case Behaviour::JoinThenGarbage: SendBytes(player, {0xde, 0xad, 0xbe, 0xef, 0x00}); break;
        case Behaviour::Oversized: SendBytes(player, std::vector<uint8_t>(1000, relay_protocol::kVersion)); break;
        case Behaviour::RelaySideKind: SendMessage(player, relay_protocol::MakeMessage(Kind::OpponentLeft)); break;
        case Behaviour::Flood:
            for (int i = 0; i < 500; ++i) SendMessage(player, relay_protocol::MakeMessage(Kind::Status, i));
            break;
        case Behaviour::Good: break;
    }
}

inline void Claim(Player& player) {
    Message claim = relay_protocol::MakeMessage(Kind::Claim);
    claim.ticket = *player.ticket;
    SendMessage(player, claim);
}

// A fleet's relay sent the player to the relay holding its match (all on 127.0.0.1 here).
inline void FollowAssignment(Player& player, const Message& assigned) {
    player.ticket = assigned.ticket;
    ENetAddress target{};
    enet_address_set_host_ip(&target, "127.0.0.1");
    target.port = static_cast<enet_uint16>(std::atoi(assigned.address.c_str() + assigned.address.rfind(':') + 1));
    if (player.peer && player.peer->address.port == target.port) return Claim(player);
    if (player.peer) enet_peer_disconnect_later(player.peer, 0);
    player.peer = enet_host_connect(player.host, &target, 1, 0);
}

inline void OnMessage(Player& player, const Message& message, std::vector<float>& delays) {
    switch (message.kind) {
        case Kind::Assigned: return FollowAssignment(player, message);
        case Kind::Paired:
            player.pairedMs = MonotonicMs();
            player.opponent = std::atoi(message.name.c_str() + 1);
            if (message.name[0] != 'g') player.opponent = -1 - player.opponent;  // a misbehaving opponent
            break;
        case Kind::MapRequest: SendMessage(player, relay_protocol::MakeMessage(Kind::MapChoice, 60)); break;
        case Kind::MatchStart:
            player.matchStartMs = MonotonicMs();
            // Spread the players' beats over the interval.
            player.nextStatusMs = player.matchStartMs + (player.number % 100) * kStatusInterval * 10;
            if (player.behaviour == Behaviour::JoinThenGarbage) Misbehave(player);
            break;
        case Kind::OpponentStatus: {
            const Unpacked status = UnpackStatus(message.value, MonotonicMs());
            ++player.received;
            // Sender numbers wrap at 2^kSenderBits: a storm has more players than that.
            if (status.sender != (player.opponent & ((1 << kSenderBits) - 1))) ++player.crossed;
            if (status.sequence != player.expectedSequence) ++player.gaps;
            player.expectedSequence = status.sequence + 1;
            delays.push_back(static_cast<float>(status.delayMs));
            break;
        }
        default: break;
    }
}

inline void Service(Player& player, std::vector<float>& delays) {
    ENetEvent event;
    while (player.host && enet_host_service(player.host, &event, 0) > 0) {
        if (event.peer != player.peer) {
            // The connection to the relay a fleet moved the player away from.
            if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        } else if (event.type == ENET_EVENT_TYPE_CONNECT) {
            if (player.ticket)
                Claim(player);
            else if (player.behaviour == Behaviour::Good || player.behaviour == Behaviour::JoinThenGarbage)
                Join(player);
            else
                Misbehave(player);
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            if (auto message = relay_protocol::Decode(event.packet->data, event.packet->dataLength))
                OnMessage(player, *message, delays);
            enet_packet_destroy(event.packet);
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            player.peer = nullptr;
        }
    }
}

inline void SendDueStatus(Player& player, double statusSeconds) {
    if (player.behaviour != Behaviour::Good || player.matchStartMs < 0 || !player.peer) return;
    const double now = MonotonicMs();
    const int statusCount = static_cast<int>(statusSeconds / kStatusInterval + 0.5);
    if (now < player.nextStatusMs || player.sent >= statusCount) return;
    SendMessage(player, relay_protocol::MakeMessage(Kind::Status, PackStatus(player.number, player.sent, now)));
    ++player.sent;
    player.nextStatusMs += kStatusInterval * 1000;
}

// 127.1.x.y: the whole of 127/8 reaches the loopback device.
inline std::string PlayerAddress(int number) {
    return "127.1." + std::to_string((number >> 8) & 0xff) + "." + std::to_string(number & 0xff);
}

// At most 2^kSequenceBits statuses per player: `statusSeconds` up to 51.
// Runs `count` players numbered from `firstNumber` against the relay for `statusSeconds` of
// statuses plus a drain, then writes the result file. Returns the process exit code.
inline int RunWorker(uint16_t port, int firstNumber, int count, Behaviour behaviour, double statusSeconds,
                     const std::string& resultPath) {
    if (enet_initialize() != 0) return 3;
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = port;
    std::vector<Player> players(count);
    for (int i = 0; i < count; ++i) {
        Player& player = players[i];
        player.number = firstNumber + i;
        player.behaviour = behaviour == Behaviour::Good ? Behaviour::Good : static_cast<Behaviour>(1 + i % 5);
        // Each player from an address of its own, as players on the internet are: the relay
        // serves only a few connections per address.
        ENetAddress own{};
        enet_address_set_host_ip(&own, PlayerAddress(player.number).c_str());
        // Two connections: a fleet's player moves to the relay of its match while the first closes.
        player.host = enet_host_create(&own, 2, 1, 0, 0);
        if (!player.host) return 4;
        player.peer = enet_host_connect(player.host, &address, 1, 0);
        player.connectMs = MonotonicMs();
    }
    std::vector<float> delays;
    delays.reserve(static_cast<size_t>(count * statusSeconds * 12));
    // Well-behaved players: the match starts within a few seconds, then statuses, then a drain of
    // 3 s after the latest match's last status (on a loaded machine a storm's last pairs come
    // late), 20 s at most.
    const double startMs = MonotonicMs();
    double endMs = startMs + (statusSeconds + 8) * 1000;
    while (MonotonicMs() < endMs) {
        for (Player& player : players) {
            Service(player, delays);
            SendDueStatus(player, statusSeconds);
            if (player.matchStartMs >= 0)
                endMs = std::min(std::max(endMs, player.matchStartMs + (statusSeconds + 3) * 1000),
                                 startMs + (statusSeconds + 20) * 1000);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    FILE* out = std::fopen(resultPath.c_str(), "w");
    if (!out) return 5;
    for (const Player& player : players)
        if (player.behaviour == Behaviour::Good)
            std::fprintf(out, "player %d %d %d %d %d %d\n", player.number, player.opponent, player.sent, player.received,
                         player.gaps, player.crossed);
    for (float delay : delays) std::fprintf(out, "delay %.3f\n", delay);
    for (const Player& player : players)
        if (player.behaviour == Behaviour::Good && player.pairedMs >= 0)
            std::fprintf(out, "pair %.3f\n", player.pairedMs - player.connectMs);
    std::fclose(out);
    for (Player& player : players) enet_host_destroy(player.host);
    enet_deinitialize();
    return 0;
}

}  // namespace relay_load
