// The relay's rooms under a stream of connections, packets and drop-outs from six clients, as a
// hostile network would send them: nothing crashes, a packet that decodes encodes back to the
// same bytes, and the relay only ever writes to clients that are connected.

#include <cstdlib>
#include <set>

#include "relay/RelayProtocol.h"
#include "relay/RelayRooms.h"

namespace {

constexpr relay::ClientId kClients = 6;

class CheckingTransport : public relay::RelayTransport {
public:
    std::set<relay::ClientId> connected;

    void Send(relay::ClientId client, const relay_protocol::Message& message) override {
        if (!connected.count(client)) std::abort();  // a message for nobody, or for another room's past
        if (relay_protocol::Decode(relay_protocol::Encode(message).data(), relay_protocol::Encode(message).size()) !=
            message)
            std::abort();
    }
    void Disconnect(relay::ClientId client) override { connected.erase(client); }
    void Log(const std::string&) override {}
};

// Each event: one byte (the client and what happens), then for a packet its length and bytes.
void Play(const uint8_t* data, size_t size, relay::RelayRooms& rooms, CheckingTransport& transport) {
    double now = 1.0e9;
    for (size_t at = 0; at < size;) {
        const uint8_t event = data[at++];
        const relay::ClientId client = event % kClients;
        now += (event >> 6) * 0.5;
        switch ((event / kClients) % 4) {
            case 0:
                if (transport.connected.insert(client).second) rooms.OnConnect(client, now);
                break;
            case 1:
                if (transport.connected.erase(client)) rooms.OnDisconnect(client, now);
                break;
            case 2: rooms.Tick(now + 10.0); break;
            default: {
                const size_t length = at < size ? data[at++] % 80 : 0;
                const size_t taken = std::min(length, size - at);
                if (transport.connected.count(client)) rooms.OnPacket(client, data + at, taken, now);
                at += taken;
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (const auto message = relay_protocol::Decode(data, size)) {
        const std::vector<uint8_t> again = relay_protocol::Encode(*message);
        if (again != std::vector<uint8_t>(data, data + size)) std::abort();
    }
    CheckingTransport transport;
    relay::RelayRooms rooms(transport, relay::RelaySettings{});
    Play(data, size, rooms, transport);
    return 0;
}
