#include "RelayRooms.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace relay {

using relay_protocol::Kind;
using relay_protocol::Message;
using relay_protocol::MakeMessage;

namespace {

bool IsClientKind(Kind kind) { return static_cast<uint8_t>(kind) < static_cast<uint8_t>(Kind::Paired); }

std::string UtcTime(double secondsSinceEpoch) {
    const auto seconds = static_cast<time_t>(secondsSinceEpoch);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &parts);
    return text;
}

}  // namespace

RelayRooms::RelayRooms(RelayTransport& transport, RelaySettings settings, uint64_t seed,
                       RelayMatchmaker* matchmaker)
    : transport_(transport), settings_(settings), matchmaker_(matchmaker), random_(seed) {}

void RelayRooms::OnConnect(ClientId id, double now) {
    Client client;
    client.floodTokens = settings_.floodBurst;
    client.lastPacket = now;
    clients_[id] = client;
}

void RelayRooms::OnPacket(ClientId id, const uint8_t* data, size_t size, double now) {
    now_ = now;
    auto found = clients_.find(id);
    if (found == clients_.end()) return;  // already dropped; its last packets may still arrive
    if (!AdmitPacket(id, found->second, size, now)) return;
    std::optional<Message> message = relay_protocol::Decode(data, size);
    if (!message || !IsClientKind(message->kind)) return Drop(id, "malformed packet");
    Dispatch(id, found->second, *message, now);
}

bool RelayRooms::AdmitPacket(ClientId id, Client& client, size_t size, double now) {
    if (size > relay_protocol::kMaxPacketSize) {
        Drop(id, "oversized packet");
        return false;
    }
    client.floodTokens = std::min(settings_.floodBurst,
                                  client.floodTokens + (now - client.lastPacket) * settings_.floodRatePerSecond);
    client.lastPacket = now;
    if (client.floodTokens < 1) {
        Drop(id, "flooding");
        return false;
    }
    client.floodTokens -= 1;
    return true;
}

void RelayRooms::Dispatch(ClientId id, Client& client, const Message& message, double now) {
    switch (message.kind) {
        case Kind::Join: return Join(id, client, message);
        case Kind::MapChoice: return ChooseMap(client, message.value, now);
        case Kind::Status: {
            auto room = rooms_.find(client.room);
            if (room != rooms_.end() && room->second.phase == Phase::Playing)
                SendToOpponent(client, Kind::OpponentStatus, message.value);
            return;
        }
        case Kind::Rematch: {
            auto room = rooms_.find(client.room);
            if (room == rooms_.end() || room->second.phase != Phase::Playing) return;
            room->second.seats[client.seat].rematch = true;
            return SendToOpponent(client, Kind::OpponentRematch);
        }
        case Kind::StartRematch: return StartRematch(client);
        case Kind::Leave:
            LeaveWaiting(id, client);
            if (client.room) TearDown(client.room, "left", id);
            return;
        case Kind::Resume: return Resume(id, client, message.token);
        case Kind::Claim: return ClaimSeat(id, client, message.ticket);
        default: return;
    }
}

void RelayRooms::Join(ClientId id, Client& client, const Message& message) {
    if (client.waiting || client.claiming || client.room) return;  // one request at a time
    client.nation = message.nation;
    client.name = message.name;
    client.waiting = true;
    if (matchmaker_) return matchmaker_->Enqueue(id, client.nation, client.name);
    waiting_.push_back(id);
    PairWaiting();
}

void RelayRooms::PairWaiting() {
    while (waiting_.size() >= 2) {
        const ClientId ids[2] = {waiting_[0], waiting_[1]};
        waiting_.erase(waiting_.begin(), waiting_.begin() + 2);
        const RoomId roomId = ++lastRoom_;
        Room& room = rooms_[roomId];
        for (int seat = 0; seat < 2; ++seat) {
            Client& client = clients_.at(ids[seat]);
            client.waiting = false;
            client.room = roomId;
            client.seat = seat;
            room.seats[seat] = {ids[seat], NewToken(), client.nation, client.name, false, 0};
            seatTokens_[room.seats[seat].token] = roomId;
        }
        Announce(room);
    }
}

void RelayRooms::Announce(Room& room) {
    room.announced = true;
    for (int seat = 0; seat < 2; ++seat) {
        Message paired = MakeMessage(Kind::Paired);
        paired.token = room.seats[seat].token;
        paired.nation = room.seats[1 - seat].nation;
        paired.name = room.seats[1 - seat].name;
        SendToSeat(room.seats[seat], paired);
    }
    SendToSeat(room.seats[0], MakeMessage(Kind::MapRequest));
}

void RelayRooms::OnAssigned(ClientId id, const std::string& relayAddress, const relay_protocol::Ticket& ticket) {
    auto found = clients_.find(id);
    if (found == clients_.end() || !found->second.waiting) return;
    found->second.waiting = false;
    Message assigned = MakeMessage(Kind::Assigned);
    assigned.ticket = ticket;
    assigned.address = relayAddress;
    transport_.Send(id, assigned);
}

void RelayRooms::ClaimSeat(ClientId id, Client& client, const relay_protocol::Ticket& ticket) {
    if (!matchmaker_ || client.waiting || client.claiming || client.room) {
        transport_.Log("client " + std::to_string(id) + " refused: a ticket while " +
                       (matchmaker_ ? "already holding a request or a seat" : "not in a fleet"));
        return transport_.Send(id, MakeMessage(Kind::RoomGone));
    }
    client.claiming = true;
    matchmaker_->Claim(id, ticket);
}

void RelayRooms::OnClaimAnswer(ClientId id, const ClaimAnswer& answer, double now) {
    now_ = now;
    auto found = clients_.find(id);
    if (found == clients_.end()) return;
    Client& client = found->second;
    client.claiming = false;
    if (!answer.accepted) {
        transport_.Log("client " + std::to_string(id) + " refused: " + answer.reason);
        return transport_.Send(id, MakeMessage(Kind::RoomGone));
    }
    auto [roomOfMatch, opened] = fleetRooms_.try_emplace(answer.match, 0);
    if (opened) {
        roomOfMatch->second = ++lastRoom_;
        Room& room = rooms_[roomOfMatch->second];
        room.fleetMatch = answer.match;
        room.announced = false;
        for (Seat& seat : room.seats) seat.absentUntil = now + settings_.claimSeconds;
    }
    Room& room = rooms_.at(roomOfMatch->second);
    Seat& seat = room.seats[answer.seat];
    Seat& opposite = room.seats[1 - answer.seat];
    if (seat.client) return transport_.Send(id, MakeMessage(Kind::RoomGone));  // a spent seat's second ticket
    // Each ticket names the player opposite; a seat's own name comes with the other ticket.
    seat.client = id;
    seat.token = NewToken();
    seatTokens_[seat.token] = roomOfMatch->second;
    opposite.nation = answer.opponentNation;
    opposite.name = answer.opponentName;
    client.room = roomOfMatch->second;
    client.seat = answer.seat;
    if (room.seats[0].client && room.seats[1].client) Announce(room);
}

void RelayRooms::ChooseMap(Client& client, int map, double now) {
    auto found = rooms_.find(client.room);
    if (found == rooms_.end() || client.seat != 0 || found->second.phase != Phase::ChoosingMap) return;
    Room& room = found->second;
    room.phase = Phase::Playing;
    room.map = map;
    room.match = ++lastMatch_;
    room.matchStart = now;
    for (const Seat& seat : room.seats) SendToSeat(seat, MakeMessage(Kind::MatchStart, map));
}

void RelayRooms::StartRematch(Client& client) {
    auto found = rooms_.find(client.room);
    if (found == rooms_.end()) return;
    Room& room = found->second;
    if (room.phase != Phase::Playing || !room.seats[0].rematch || !room.seats[1].rematch) return;
    LogMatchEnd(room, now_, "rematch");
    room.phase = Phase::ChoosingMap;
    for (Seat& seat : room.seats) seat.rematch = false;
    SendToSeat(room.seats[0], MakeMessage(Kind::MapRequest));
}

void RelayRooms::Resume(ClientId id, Client& client, uint64_t token) {
    auto roomOfToken = seatTokens_.find(token);
    if (client.waiting || client.room || roomOfToken == seatTokens_.end()) return transport_.Send(id, MakeMessage(Kind::RoomGone));
    Room& room = rooms_.at(roomOfToken->second);
    const int seat = room.seats[0].token == token ? 0 : 1;
    // The side may notice a broken connection before the relay does: the token is proof enough
    // that the new connection is the same player, so the old one is closed.
    if (std::optional<ClientId> stale = room.seats[seat].client) {
        clients_.erase(*stale);
        transport_.Disconnect(*stale);
    }
    room.seats[seat].client = id;
    client.room = roomOfToken->second;
    client.seat = seat;
    transport_.Send(id, MakeMessage(Kind::Resumed));
    SendToOpponent(client, Kind::OpponentBack);
    if (room.phase == Phase::ChoosingMap && seat == 0) transport_.Send(id, MakeMessage(Kind::MapRequest));
}

void RelayRooms::SendToOpponent(const Client& client, Kind kind, int32_t value) {
    auto room = rooms_.find(client.room);
    if (room != rooms_.end()) SendToSeat(room->second.seats[1 - client.seat], MakeMessage(kind, value));
}

void RelayRooms::SendToSeat(const Seat& seat, const Message& message) {
    if (seat.client) transport_.Send(*seat.client, message);
}

void RelayRooms::OnDisconnect(ClientId id, double now) {
    now_ = now;
    auto found = clients_.find(id);
    if (found == clients_.end()) return;
    Client client = found->second;
    clients_.erase(found);
    LeaveWaiting(id, client);
    auto room = rooms_.find(client.room);
    if (room == rooms_.end()) return;
    Seat& seat = room->second.seats[client.seat];
    seat.client.reset();
    seat.absentUntil = now + settings_.reconnectGraceSeconds;
}

void RelayRooms::Tick(double now) {
    now_ = now;
    std::vector<RoomId> expired;
    for (const auto& [roomId, room] : rooms_)
        for (const Seat& seat : room.seats)
            if (!seat.client && seat.absentUntil <= now) {
                expired.push_back(roomId);
                break;
            }
    for (RoomId roomId : expired)
        TearDown(roomId, rooms_.at(roomId).announced ? "connection lost" : "a ticket never claimed");
}

void RelayRooms::Drop(ClientId id, const std::string& reason) {
    auto found = clients_.find(id);
    if (found == clients_.end()) return;
    Client client = found->second;
    clients_.erase(found);
    transport_.Log("client " + std::to_string(id) + " dropped: " + reason);
    LeaveWaiting(id, client);
    if (client.room) TearDown(client.room, "dropped for " + reason);
    transport_.Disconnect(id);
}

void RelayRooms::LeaveWaiting(ClientId id, Client& client) {
    if (!client.waiting) return;
    client.waiting = false;
    if (matchmaker_) return matchmaker_->Withdraw(id);
    waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), id), waiting_.end());
}

void RelayRooms::TearDown(RoomId roomId, const std::string& reason, std::optional<ClientId> leaver) {
    auto found = rooms_.find(roomId);
    if (found == rooms_.end()) return;
    Room room = std::move(found->second);
    rooms_.erase(found);
    if (room.fleetMatch) fleetRooms_.erase(room.fleetMatch);
    for (const Seat& seat : room.seats) {
        seatTokens_.erase(seat.token);
        if (!seat.client) continue;
        auto client = clients_.find(*seat.client);
        if (client != clients_.end()) client->second.room = 0;
    }
    if (room.phase == Phase::Playing) LogMatchEnd(room, now_, reason);
    if (!room.announced) transport_.Log("fleet match " + std::to_string(room.fleetMatch) + " closed: " + reason);
    // A dropped side has no client entry any more; a side that left knows it already. A side
    // whose opponent never took its seat was never told of a pairing, so it may simply ask again.
    const Kind news = room.announced ? Kind::OpponentLeft : Kind::RoomGone;
    for (const Seat& seat : room.seats)
        if (seat.client && seat.client != leaver && clients_.count(*seat.client))
            transport_.Send(*seat.client, MakeMessage(news));
}

void RelayRooms::LogMatchEnd(const Room& room, double now, const std::string& reason) {
    char line[256];
    std::snprintf(line, sizeof line, "match %d: map %d, %s \"%s\" vs %s \"%s\", started %s, ended %s (%.0f s), reason: %s",
                  room.match, room.map, room.seats[0].nation.c_str(), room.seats[0].name.c_str(),
                  room.seats[1].nation.c_str(), room.seats[1].name.c_str(), UtcTime(room.matchStart).c_str(),
                  UtcTime(now).c_str(), now - room.matchStart, reason.c_str());
    transport_.Log(line);
}

uint64_t RelayRooms::NewToken() {
    uint64_t token = 0;
    while (token == 0 || seatTokens_.count(token)) token = random_();
    return token;
}

}  // namespace relay
