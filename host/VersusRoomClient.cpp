/*
 * Keeps one player's connection to a relay over ENet, from queueing through a match to leaving.
 * Service has to be called regularly, since it reads the network events that move the state on and
 * lead to most listener calls. RequestMatch starts a connection, OnConnected sends the message
 * that fits the state, and Receive acts on the answers. When a connection ends, OnConnectionEnded
 * takes the seat back, queues on another relay or gives up. Only events of the connection in peer_
 * count.
 */
#include "host/VersusRoomClient.h"

#include <enet/enet.h>

#include <chrono>

#include "engine/base/Log.h"
#include "relay/EnetLibrary.h"

using relay_protocol::Kind;
using relay_protocol::Message;
using relay_protocol::MakeMessage;

namespace {

constexpr const char* kTag = "VersusRoom";
// Room connections and the one being closed.
constexpr size_t kPeerSlots = 4;
constexpr double kClosingWaitSeconds = 0.3;

// A steady clock, so that a change of the system time cannot stretch or cut the deadlines.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

std::optional<RelayAddress> ParseRelayAddress(const std::string& text) {
    std::optional<relay_protocol::HostAndPort> parsed = relay_protocol::ParseHostAndPort(text);
    if (!parsed) return std::nullopt;
    return RelayAddress{parsed->host, parsed->port};
}

// One entry that does not parse rejects the whole text, so a result is never partial and never
// empty.
std::optional<std::vector<RelayAddress>> ParseRelayAddresses(const std::string& text) {
    std::vector<RelayAddress> relays;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        // For "a:1,b:2" the comma is at 3, which gives "a:1", and the next entry starts at 4. With
        // no comma left the length is larger than the rest, and substr stops at the end.
        std::optional<RelayAddress> relay = ParseRelayAddress(text.substr(start, comma - start));
        if (!relay) return std::nullopt;
        relays.push_back(*relay);
        if (comma == std::string::npos) return relays;
        start = comma + 1;
    }
}

// At least one relay is required: at throws on an empty list. It reads the member, as the
// parameter has been moved from by then, so relays_ must be declared before relay_.
VersusRoomClient::VersusRoomClient(std::vector<RelayAddress> relays, VersusRoomListener& listener, Timing timing)
    : relays_(std::move(relays)), relay_(relays_.at(0)), listener_(listener), timing_(timing) {}

std::string VersusRoomClient::RelayInUse() const { return relay_.host + ":" + std::to_string(relay_.port); }

VersusRoomClient::~VersusRoomClient() {
    if (!host_) return;
    // A game that ends leaves its room at once rather than letting the relay wait for it. A
    // disconnection arriving with the leave would make the relay drop the leave unread, so the
    // connection closes only once the relay has it (waiting a moment at most).
    if (peer_ && (state_ == State::Waiting || state_ == State::InRoom)) {
        Send(MakeMessage(Kind::Leave));
        enet_peer_disconnect_later(peer_, 0);
        ENetEvent event;
        const double until = SteadySeconds() + kClosingWaitSeconds;
        // ENet sends and receives only while it is serviced, so the leave needs this loop to go
        // out. It ends at the confirmed disconnection, on an error or when the time is up.
        while (SteadySeconds() < until && enet_host_service(host_, &event, 10) >= 0) {
            if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
            if (event.type == ENET_EVENT_TYPE_DISCONNECT && event.peer == peer_) break;
        }
    }
    enet_host_destroy(host_);
}

void VersusRoomClient::RequestMatch(const std::string& nation, const std::string& name) {
    if (state_ != State::Idle) return;
    relay_ = relays_[home_];
    // The budget that QueueElsewhere draws on for this request: three relays allow four further
    // attempts.
    triesLeft_ = relays_.size() + 1;
    // Kept as a member, because the same request is sent again whenever the player has to queue
    // anew.
    join_ = MakeMessage(Kind::Join);
    join_.nation = relay_protocol::IsValidNation(nation) ? nation : "us";
    join_.name = relay_protocol::ToValidName(name);
    if (!Connect()) return listener_.OnUnreachable();
    state_ = State::Connecting;
}

// True means only that an attempt has begun. Its outcome reaches Service later, as a connect or a
// disconnect event.
bool VersusRoomClient::Connect() {
    if (!relay_protocol::EnsureEnet()) return false;
    // One ENet host serves all connections in turn. The null address makes it a client, with one
    // channel and no bandwidth limits.
    if (!host_) host_ = enet_host_create(nullptr, kPeerSlots, 1, 0, 0);
    ENetAddress address{};
    if (!host_ || enet_address_set_host(&address, relay_.host.c_str()) != 0) {
        engine::Log::debug(kTag, "cannot reach the relay %s:%u", relay_.host.c_str(), relay_.port);
        return false;
    }
    address.port = relay_.port;
    peer_ = enet_host_connect(host_, &address, 1, 0);
    if (!peer_) return false;
    const auto limitMs = static_cast<enet_uint32>(timing_.connectSeconds * 1000);
    // With connectSeconds at 4 the peer is given up after 2000 to 4000 ms without an
    // acknowledgement; the zero keeps ENet's default limit. The setting stays for the life of the
    // peer, so it also governs how soon a loss in a room is noticed.
    enet_peer_timeout(peer_, 0, limitMs / 2, limitMs);
    return true;
}

void VersusRoomClient::ChooseMap(int map) {
    if (state_ == State::InRoom && relay_protocol::IsMatchMap(map)) Send(MakeMessage(Kind::MapChoice, map));
}

void VersusRoomClient::SendStatus(int32_t status) {
    if (state_ == State::InRoom) Send(MakeMessage(Kind::Status, status));
}

void VersusRoomClient::Finish(int32_t status) {
    if (state_ == State::InRoom) return Send(MakeMessage(Kind::Finish, status));
    // A result reached while the seat is being taken back is held until the relay confirms the
    // return; a later one replaces it.
    if (state_ == State::Reconnecting) unsentFinish_ = status;
}

void VersusRoomClient::AskRematch() {
    if (state_ == State::InRoom) Send(MakeMessage(Kind::Rematch));
}

void VersusRoomClient::StartRematch() {
    if (state_ == State::InRoom) Send(MakeMessage(Kind::StartRematch));
}

void VersusRoomClient::Leave() {
    // Queued before the disconnection, which ENet carries out only after the packets already
    // waiting have gone.
    if (state_ == State::Waiting || state_ == State::InRoom) Send(MakeMessage(Kind::Leave));
    CloseConnection();
}

void VersusRoomClient::Send(const Message& message) {
    if (!peer_) return;
    const std::vector<uint8_t> bytes = relay_protocol::Encode(message);
    enet_peer_send(peer_, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
}

void VersusRoomClient::CloseConnection() {
    // The connection closes once the last packets are through; its events are ignored.
    if (peer_) enet_peer_disconnect_later(peer_, 0);
    // Clearing the pointer is what makes Service ignore the old connection's remaining events.
    peer_ = nullptr;
    state_ = State::Idle;
    // Token, held result and ticket belong to a single match and must not reach the next one.
    seatToken_ = {};
    unsentFinish_.reset();
    ticket_.reset();
}

void VersusRoomClient::Service() {
    if (!host_) return;
    ENetEvent event;
    // A timeout of 0 never waits: the loop handles what has arrived and returns.
    while (host_ && enet_host_service(host_, &event, 0) > 0) {
        // Worked out before the handlers run, since they may replace or clear peer_.
        const bool current = peer_ && event.peer == peer_;
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                if (current) OnConnected();
                break;
            case ENET_EVENT_TYPE_RECEIVE:
                if (current) Receive(event.packet->data, event.packet->dataLength);
                // The packet is ours to destroy even when it came from an old connection. Its
                // bytes are valid only until here.
                enet_packet_destroy(event.packet);
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                if (current) OnConnectionEnded();
                break;
            default: break;
        }
    }
}

void VersusRoomClient::OnConnected() {
    if (state_ == State::Connecting) {
        // A ticket means that a relay has assigned a match, so it is claimed; without one the
        // player joins the queue. Both then wait.
        if (ticket_) {
            Message claim = MakeMessage(Kind::Claim);
            claim.ticket = *ticket_;
            Send(claim);
        } else {
            Send(join_);
        }
        state_ = State::Waiting;
    } else if (state_ == State::Reconnecting) {
        // The token received at pairing proves the claim to the seat. The state stays Reconnecting
        // until the relay answers with Resumed.
        Message resume = MakeMessage(Kind::Resume);
        resume.token = seatToken_;
        Send(resume);
    }
}

void VersusRoomClient::OnConnectionEnded() {
    // ENet has already reset this peer, so the pointer is dropped before Connect sets a new one.
    peer_ = nullptr;
    switch (state_) {
        case State::InRoom:
            engine::Log::debug(kTag, "connection to the relay lost in a room; trying to take the seat back");
            state_ = State::Reconnecting;
            // Set once, when the loss is noticed, so repeated attempts do not push the deadline
            // back.
            reconnectUntil_ = SteadySeconds() + timing_.reconnectSeconds;
            if (Connect()) return;
            break;
        case State::Reconnecting:
            // Each attempt that fails leads back here, until the deadline has passed or none can
            // be started.
            if (SteadySeconds() < reconnectUntil_ && Connect()) return;
            break;
        case State::Connecting:
        case State::Waiting:
            // There is no seat to lose yet, so another relay serves as well.
            if (QueueElsewhere()) return;
            engine::Log::debug(kTag, "the relay %s:%u cannot be reached", relay_.host.c_str(), relay_.port);
            state_ = State::Idle;
            return listener_.OnUnreachable();
        case State::Idle: return;
    }
    engine::Log::debug(kTag, "the seat in the room is lost");
    // Closed before the listener is told, so the client is already Idle during the call and can
    // take a new request.
    CloseConnection();
    listener_.OnConnectionLost();
}

void VersusRoomClient::Receive(const uint8_t* data, size_t size) {
    std::optional<Message> message = relay_protocol::Decode(data, size);
    if (!message) {
        engine::Log::debug(kTag, "a packet from the relay did not decode (%zu bytes); ignored", size);
        return;
    }
    switch (message->kind) {
        case Kind::Paired:
            if (state_ != State::Waiting) return;
            state_ = State::InRoom;
            // Needed later to take the seat back if the connection drops.
            seatToken_ = message->token;
            return listener_.OnPaired(message->nation, message->name);
        case Kind::MapRequest: return listener_.OnMapRequest();
        case Kind::MatchStart: return listener_.OnMatchStart(message->value);
        case Kind::OpponentStatus: return listener_.OnOpponentStatus(message->value);
        case Kind::Verdict: return listener_.OnVerdict(message->value, message->opponentValue);
        case Kind::OpponentRematch: return listener_.OnOpponentRematch();
        case Kind::OpponentBack: return listener_.OnOpponentBack();
        case Kind::Resumed:
            engine::Log::debug(kTag, "seat taken back");
            state_ = State::InRoom;
            // The state is InRoom again, so the held result can go out; it is then cleared and not
            // sent twice.
            if (unsentFinish_) Send(MakeMessage(Kind::Finish, *unsentFinish_));
            unsentFinish_.reset();
            return;
        case Kind::OpponentLeft:
            CloseConnection();
            return listener_.OnOpponentLeft();
        case Kind::RoomGone:
            // The same answer has two meanings: while waiting it refuses a ticket, in a room it
            // ends the match.
            if (state_ == State::Waiting) {
                // A ticket that found no match: the player is simply queued again.
                ticket_.reset();
                return Send(join_);
            }
            CloseConnection();
            return listener_.OnConnectionLost();
        case Kind::Assigned:
            if (state_ == State::Waiting) FollowAssignment(*message);
            return;
        default: engine::Log::debug(kTag, "unexpected packet kind %d from the relay; ignored", static_cast<int>(message->kind));
    }
}

void VersusRoomClient::FollowAssignment(const Message& assigned) {
    std::optional<RelayAddress> target = ParseRelayAddress(assigned.address);
    if (!target) return;
    ticket_ = assigned.ticket;
    // The match is on the relay already connected, so the claim goes over the open connection and
    // the state stays Waiting.
    if (InUse(*target)) {
        Message claim = MakeMessage(Kind::Claim);
        claim.ticket = assigned.ticket;
        return Send(claim);
    }
    engine::Log::debug(kTag, "the match is on the relay %s", assigned.address.c_str());
    if (peer_) enet_peer_disconnect_later(peer_, 0);
    peer_ = nullptr;
    relay_ = *target;
    // Back to Connecting with the ticket kept, so OnConnected will claim the match on the new
    // relay instead of joining its queue.
    state_ = State::Connecting;
    if (!Connect() && !QueueElsewhere()) {
        CloseConnection();
        listener_.OnUnreachable();
    }
}

// Starts an attempt on the next relay worth trying. The budget is refilled only by RequestMatch,
// so a request cannot go round the relays for ever.
bool VersusRoomClient::QueueElsewhere() {
    while (triesLeft_ > 0) {
        --triesLeft_;
        // The home relay moves on only if it is the one that failed; after a failed assigned
        // relay, home itself is tried. With three relays 0 leads to 1, 2 and 0 again. The new home
        // also serves the next request.
        if (InUse(relays_[home_])) home_ = (home_ + 1) % relays_.size();
        engine::Log::debug(kTag, "the relay %s cannot be reached; queueing on %s:%u", RelayInUse().c_str(),
                           relays_[home_].host.c_str(), relays_[home_].port);
        relay_ = relays_[home_];
        // The ticket was for a match on another relay, and without it OnConnected sends the join.
        ticket_.reset();
        state_ = State::Connecting;
        // If this attempt fails later, OnConnectionEnded comes back here with the tries that
        // remain.
        if (Connect()) return true;
    }
    return false;
}
