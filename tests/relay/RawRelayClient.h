/*
 * Keeps one blocking connection to a relay on 127.0.0.1. No thread runs behind it: arriving
 * packets are read only inside the constructor and Next, which both wait in Service, so what comes
 * in between calls stays in the socket. Service queues each decoded message in inbox_, and Next
 * takes them out in order of arrival. Messages passed over by one Next are gone for the following
 * one, so a test has to ask for kinds in the order the relay sends them.
 */
#pragma once
// One ENet connection to a relay that sends and receives protocol messages as they are, for
// tests that must do what a well-behaved room client never does (present a ticket twice, to the
// wrong relay). Every wait is bounded.

#include <enet/enet.h>

#include <chrono>
#include <deque>
#include <optional>

#include "EnetLibrary.h"
#include "RelayProtocol.h"

namespace relay_test {

class RawRelayClient {
public:
    explicit RawRelayClient(uint16_t port) {
        relay_protocol::EnsureEnet();
        host_ = enet_host_create(nullptr, 1, 1, 0, 0);
        ENetAddress address{};
        enet_address_set_host_ip(&address, "127.0.0.1");
        address.port = port;
        peer_ = enet_host_connect(host_, &address, 1, 0);
        connected_ = Service(std::chrono::seconds(5), [this] { return connected_; });
    }
    // Destroying the host sends no disconnect notice, so the relay learns of the loss by its own
    // timeout.
    ~RawRelayClient() { enet_host_destroy(host_); }
    RawRelayClient(const RawRelayClient&) = delete;
    RawRelayClient& operator=(const RawRelayClient&) = delete;

    bool Connected() const { return connected_; }

    void Send(const relay_protocol::Message& message) {
        const std::vector<uint8_t> bytes = relay_protocol::Encode(message);
        // ENet copies the bytes into the packet, so the local vector may go out of scope.
        enet_peer_send(peer_, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
        // Without the flush the packet would stay queued until the next wait services the host.
        enet_host_flush(host_);
    }
    void Join(const std::string& name) {
        relay_protocol::Message join = relay_protocol::MakeMessage(relay_protocol::Kind::Join);
        join.nation = "de";
        join.name = name;
        Send(join);
    }
    void Claim(const relay_protocol::Ticket& ticket) {
        relay_protocol::Message claim = relay_protocol::MakeMessage(relay_protocol::Kind::Claim);
        claim.ticket = ticket;
        Send(claim);
    }

    // The next message of `kind` (earlier ones of other kinds are skipped), within 10 s.
    std::optional<relay_protocol::Message> Next(relay_protocol::Kind kind) {
        std::optional<relay_protocol::Message> found;
        Service(std::chrono::seconds(10), [&] {
            while (!inbox_.empty() && !found) {
                if (inbox_.front().kind == kind) found = inbox_.front();
                // The match is removed too, so a second call for the same kind waits for a later
                // message.
                inbox_.pop_front();
            }
            return found.has_value();
        });
        return found;
    }

private:
    template <typename Done>
    bool Service(std::chrono::seconds limit, Done done) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        ENetEvent event;
        while (std::chrono::steady_clock::now() < deadline) {
            if (done()) return true;
            if (enet_host_service(host_, &event, 10) <= 0) continue;
            if (event.type == ENET_EVENT_TYPE_CONNECT) connected_ = true;
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                if (auto message = relay_protocol::Decode(event.packet->data, event.packet->dataLength))
                    inbox_.push_back(*message);
                // A received packet belongs to the caller, so it is freed even when it did not
                // decode.
                enet_packet_destroy(event.packet);
            }
        }
        return done();
    }

    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
    bool connected_ = false;
    std::deque<relay_protocol::Message> inbox_;
};

}  // namespace relay_test
