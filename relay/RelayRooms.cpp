/*
 * Keeps the state of connected clients and of the rooms where two of them play, driven by
 * transport events, matchmaker answers and a regular Tick. A packet passes the size and flood
 * checks, is decoded and dispatched to a handler, which changes the room and sends to one or both
 * seats. Clients, rooms and seat tokens refer to each other by id, so whatever removes one must
 * also clear the others' links to it. Nothing here waits: deadlines are stored as times, and Tick
 * acts on those that have passed. The `now` values must be seconds since the epoch, because the
 * match log prints them as times of day.
 */
#include "RelayRooms.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "SecureRandom.h"

namespace relay {

using relay_protocol::Kind;
using relay_protocol::MakeMessage;
using relay_protocol::Message;
using relay_protocol::SeatToken;

namespace {

// Late joiners of one burst are logged together, at the latest this long after the first.
constexpr double kLateJoinLogSeconds = 10;

// Relay kinds also decode, so OnPacket needs this test to refuse a client that sends, say, Paired.
bool IsClientKind(Kind kind) { return static_cast<uint8_t>(kind) < static_cast<uint8_t>(Kind::Paired); }

std::string UtcTime(double secondsSinceEpoch) {
    const auto seconds = static_cast<time_t>(secondsSinceEpoch);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &parts);
    return text;
}

// A character of the log: its length in bytes (1 for a byte that starts no well-formed UTF-8
// character) and whether it may be shown as it is.
struct LogCharacter {
    size_t length;
    bool printable;
};

// Control characters, and the invisible marks and direction overrides that could make a log
// line read other than it is, are not shown.
bool IsShownCode(uint32_t code) {
    return code >= 0x20 && code != 0x7f && !(code >= 0x80 && code <= 0x9f) && !(code >= 0x200b && code <= 0x200f) &&
           !(code >= 0x202a && code <= 0x202e) && !(code >= 0x2066 && code <= 0x2069);
}

// Decodes one UTF-8 character at `at`, which must be inside the text. A broken sequence is
// reported as one byte long, so the caller goes on at the next byte: E2 82 at the end of a name is
// shown as two question marks.
LogCharacter ReadLogCharacter(const std::string& text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {1, IsShownCode(lead)};
    const size_t length = lead >= 0xc2 && lead <= 0xdf ? 2 : lead >= 0xe0 && lead <= 0xef ? 3
                          : lead >= 0xf0 && lead <= 0xf4                                ? 4
                                                                                        : 0;
    if (length == 0 || at + length > text.size()) return {1, false};
    // The mask keeps the lead byte's data bits: 0x1f, 0x0f or 0x07 for 2, 3 or 4 bytes. For C3 A9
    // that leaves 3, and 3 << 6 with 0x29 added gives 0xE9.
    uint32_t code = lead & (0x7f >> length);
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xc0) != 0x80) return {1, false};
        code = (code << 6) | (next & 0x3f);
    }
    // Indexed by length: a code below the smallest one for its length is an overlong form, such as
    // E0 80 80 for 0, and counts as broken, as do surrogates and codes above 0x10ffff.
    const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return {1, false};
    return {length, IsShownCode(code)};
}

// A player's name as the log shows it, between double quotes: printable UTF-8, anything else
// (broken sequences, control and invisible characters) a '?', a double quote a single one.
std::string LogName(const std::string& name) {
    std::string clean;
    for (size_t at = 0; at < name.size();) {
        const LogCharacter character = ReadLogCharacter(name, at);
        if (!character.printable)
            clean += '?';
        else
            clean += name[at] == '"' ? std::string("'") : name.substr(at, character.length);
        at += character.length;
    }
    return clean;
}

// The remainder drops the skin: 30042 gives 42 blocks. A negative status has a remainder of 0 or
// less and counts as 0.
int CountOfStatus(int32_t status) { return std::max(0, static_cast<int>(status % relay_protocol::kStatusCountFactor)); }

}  // namespace

const char* DropReasonText(DropReason reason) {
    switch (reason) {
        case DropReason::Malformed: return "malformed packet";
        case DropReason::Oversized: return "oversized packet";
        case DropReason::Flooding: return "flooding";
        case DropReason::JoinDeadline: return "no Join within the deadline";
        case DropReason::AddressCap: return "too many connections from its address";
        case DropReason::Count: break;
    }
    return "unknown";
}

const char* DropReasonLabel(DropReason reason) {
    switch (reason) {
        case DropReason::Malformed: return "malformed";
        case DropReason::Oversized: return "oversized";
        case DropReason::Flooding: return "flooding";
        case DropReason::JoinDeadline: return "join_deadline";
        case DropReason::AddressCap: return "address_cap";
        case DropReason::Count: break;
    }
    return "unknown";
}

// A null `matchmaker` means a single relay: Join pairs players from `waiting_`, and Claim is
// refused.
RelayRooms::RelayRooms(RelayTransport& transport, RelaySettings settings, RelayMatchmaker* matchmaker)
    : transport_(transport), settings_(settings), matchmaker_(matchmaker) {}

// The client starts with a full flood allowance, and `connectedAt` starts the join deadline that
// DropLateJoiners checks.
void RelayRooms::OnConnect(ClientId id, double now) {
    Client client;
    client.floodTokens = settings_.floodBurst;
    client.lastPacket = now;
    client.connectedAt = now;
    clients_[id] = client;
}

void RelayRooms::OnPacket(ClientId id, const uint8_t* data, size_t size, double now) {
    // Set before anything else, since a Drop or Leave may end a match, and TearDown logs its end
    // with `now_`.
    now_ = now;
    auto found = clients_.find(id);
    if (found == clients_.end()) return;  // already dropped; its last packets may still arrive
    // When this returns false, Drop has already erased the client and the reference to it is dead,
    // so nothing may follow.
    if (!AdmitPacket(id, found->second, size, now)) return;
    std::optional<Message> message = relay_protocol::Decode(data, size);
    if (!message || !IsClientKind(message->kind)) return Drop(id, DropReason::Malformed);
    Dispatch(id, found->second, *message, now);
}

bool RelayRooms::AdmitPacket(ClientId id, Client& client, size_t size, double now) {
    if (size > relay_protocol::kMaxPacketSize) {
        Drop(id, DropReason::Oversized);
        return false;
    }
    // A token bucket: tokens grow with the time since the last packet up to the burst size, and
    // each packet costs one. With a rate of 10 per second, an emptied bucket allows 5 more packets
    // after half a second.
    client.floodTokens = std::min(settings_.floodBurst,
                                  client.floodTokens + (now - client.lastPacket) * settings_.floodRatePerSecond);
    client.lastPacket = now;
    if (client.floodTokens < 1) {
        Drop(id, DropReason::Flooding);
        return false;
    }
    client.floodTokens -= 1;
    return true;
}

void RelayRooms::Dispatch(ClientId id, Client& client, const Message& message, double now) {
    switch (message.kind) {
        case Kind::Join: return Join(id, client, message);
        case Kind::MapChoice: return ChooseMap(client, message.value, now);
        case Kind::Status: return Report(client, message.value);
        case Kind::Finish: return Finish(client, message.value, now);
        case Kind::Rematch: return AskRematch(client);
        case Kind::StartRematch: return StartRematch(client);
        case Kind::Leave:
            // Leaving ends the request or the room but not the connection; the client stays
            // admitted and may Join again.
            LeaveWaiting(id, client);
            if (client.room) TearDown(client.room, "left", id);
            return;
        case Kind::Resume: return Resume(id, client, message.token);
        case Kind::Claim: return ClaimSeat(id, client, message.ticket);
        default: return;
    }
}

// Null when the client has no room, which is stored as 0, or when its room has been torn down. The
// pointer is dead once TearDown has run for that room.
RelayRooms::Room* RelayRooms::RoomOf(const Client& client) {
    auto room = rooms_.find(client.room);
    return room == rooms_.end() ? nullptr : &room->second;
}

// From here on the client is exempt from the join deadline, however long it waits. `waiting` is
// set before Enqueue because OnAssigned ignores a client that is not waiting.
void RelayRooms::Join(ClientId id, Client& client, const Message& message) {
    if (client.waiting || client.claiming || client.room) return;  // one request at a time
    client.admitted = true;
    client.nation = message.nation;
    client.name = message.name;
    client.waiting = true;
    if (matchmaker_) return matchmaker_->Enqueue(id, client.nation, client.name);
    waiting_.push_back(id);
    PairWaiting();
}

void RelayRooms::PairWaiting() {
    while (waiting_.size() >= 2) {
        // Both tokens are drawn before the queue is touched, so if the random source fails the two
        // players keep their places and the next Join tries again.
        std::optional<SeatToken> tokens[2] = {NewToken(), NewToken()};
        if (!tokens[0] || !tokens[1]) {
            transport_.Log("the system's random source failed: pairing waits");
            return;
        }
        const ClientId ids[2] = {waiting_[0], waiting_[1]};
        waiting_.erase(waiting_.begin(), waiting_.begin() + 2);
        const RoomId roomId = ++lastRoom_;
        Room& room = rooms_[roomId];
        for (int seat = 0; seat < 2; ++seat) {
            // `at` relies on every queued id having a client entry; OnDisconnect and Drop keep
            // this true by calling LeaveWaiting when they erase one.
            Client& client = clients_.at(ids[seat]);
            client.waiting = false;
            client.room = roomId;
            client.seat = seat;
            Seat& place = room.seats[seat];
            place.client = ids[seat];
            place.token = *tokens[seat];
            place.nation = client.nation;
            place.name = client.name;
            seatTokens_[place.token] = roomId;
        }
        Announce(room);
    }
}

// Needs both seats filled in, since each side is sent the other's nation and name. `announced`
// later decides whether TearDown reports OpponentLeft or RoomGone.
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

// The matchmaker's answer to Enqueue. A client that has left or gone in the meantime is skipped.
// Clearing `waiting` lets the same connection send Claim next, which ClaimSeat would otherwise
// refuse.
void RelayRooms::OnAssigned(ClientId id, const std::string& relayAddress, const relay_protocol::Ticket& ticket) {
    auto found = clients_.find(id);
    if (found == clients_.end() || !found->second.waiting) return;
    found->second.waiting = false;
    Message assigned = MakeMessage(Kind::Assigned);
    assigned.ticket = ticket;
    assigned.address = relayAddress;
    transport_.Send(id, assigned);
}

// Only passes the ticket on; the seat is given in OnClaimAnswer, and `claiming` blocks another
// Join or Claim until then. On a single relay the refusal does not admit the client, so its join
// deadline keeps running.
void RelayRooms::ClaimSeat(ClientId id, Client& client, const relay_protocol::Ticket& ticket) {
    if (!matchmaker_ || client.waiting || client.claiming || client.room) {
        transport_.Log("client " + std::to_string(id) + " refused: a ticket while " +
                       (matchmaker_ ? "already holding a request or a seat" : "not in a fleet"));
        return transport_.Send(id, MakeMessage(Kind::RoomGone));
    }
    client.admitted = true;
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
    // The first accepted ticket of a match inserts the entry and opens the room; the second finds
    // it and takes a seat in the same room.
    auto [roomOfMatch, opened] = fleetRooms_.try_emplace(answer.match, 0);
    if (opened) {
        roomOfMatch->second = ++lastRoom_;
        Room& room = rooms_[roomOfMatch->second];
        room.fleetMatch = answer.match;
        room.announced = false;
        // Both seats start empty with the claim deadline. Tick looks at it only while a seat has
        // no client, so it stops counting for a seat once that is claimed.
        for (Seat& seat : room.seats) seat.absentUntil = now + settings_.claimSeconds;
    }
    Room& room = rooms_.at(roomOfMatch->second);
    Seat& seat = room.seats[answer.seat];
    Seat& opposite = room.seats[1 - answer.seat];
    std::optional<SeatToken> token = NewToken();
    // A seat that is already held stays with its holder. If no token could be made the seat stays
    // empty, and Tick closes the room when the claim time is over.
    if (seat.client || !token) {
        if (!token) transport_.Log("the system's random source failed: a claimed seat is refused");
        return transport_.Send(id, MakeMessage(Kind::RoomGone));
    }
    // Each ticket names the player opposite; a seat's own name comes with the other ticket.
    seat.client = id;
    seat.token = *token;
    seatTokens_[seat.token] = roomOfMatch->second;
    opposite.nation = answer.opponentNation;
    opposite.name = answer.opponentName;
    client.room = roomOfMatch->second;
    client.seat = answer.seat;
    if (room.seats[0].client && room.seats[1].client) Announce(room);
}

// Only the first seat picks, and only once per match, since the phase moves on at once. Decode has
// already limited `map` to 51 to 100.
void RelayRooms::ChooseMap(Client& client, int map, double now) {
    Room* room = RoomOf(client);
    if (!room || client.seat != 0 || room->phase != Phase::ChoosingMap) return;
    room->phase = Phase::Playing;
    room->map = map;
    room->match = ++lastMatch_;
    room->matchStart = now;
    room->verdictDue = 0;
    for (Seat& seat : room->seats) {
        // Without this reset, a rematch could be judged on a count from the match before.
        seat.lastStatus.reset();
        seat.finished = false;
        // A side that is absent now misses MatchStart; the false value makes CatchUp send it when
        // that side resumes.
        seat.sawMatchStart = seat.client.has_value();
        SendToSeat(seat, MakeMessage(Kind::MatchStart, map));
    }
}

// Besides passing the status on, keeps it: CatchUp repeats it to a side that resumes, and Decide
// judges a side that has not finished by it.
void RelayRooms::Report(Client& client, int32_t status) {
    Room* room = RoomOf(client);
    if (!room || room->phase != Phase::Playing) return;
    Seat& seat = room->seats[client.seat];
    if (seat.finished) return;  // the final count stands
    seat.lastStatus = status;
    SendToOpponent(client, Kind::OpponentStatus, status);
}

void RelayRooms::Finish(Client& client, int32_t status, double now) {
    Room* room = RoomOf(client);
    if (!room || room->phase != Phase::Playing || room->seats[client.seat].finished) return;
    // Must come before `finished` is set, because Report ignores a finished seat; it stores the
    // final status and forwards it to the other side.
    Report(client, status);
    room->seats[client.seat].finished = true;
    // Only the first Finish starts the wait, with 0 meaning not started. If it comes at 100 and
    // the wait is 5, Tick decides at 105 unless the second Finish comes earlier.
    if (room->verdictDue == 0) room->verdictDue = now + settings_.verdictWaitSeconds;
    if (room->seats[1 - client.seat].finished) Decide(client.room, now);
}

// Both sides get the same two counts; a side that has not finished is judged on its last status.
// One that has sent none in the whole match is gone in all but its connection: the other side
// hears that it left, it hears that its room is gone.
void RelayRooms::Decide(RoomId roomId, double now) {
    Room& room = rooms_.at(roomId);
    for (const Seat& seat : room.seats) {
        if (seat.lastStatus) continue;
        // Copied because TearDown destroys the room. Passing it as the leaver keeps OpponentLeft
        // from the silent side, which gets RoomGone instead.
        const std::optional<ClientId> silent = seat.client;
        TearDown(roomId, "no status from " + LogName(seat.name), silent);
        if (silent) transport_.Send(*silent, MakeMessage(Kind::RoomGone));
        return;
    }
    for (Seat& seat : room.seats) seat.finalCount = CountOfStatus(seat.lastStatus.value_or(0));
    // CatchUp chooses what to send by the phase, and each Verdict holds both counts, so the phase
    // and both `finalCount` values must be set before it runs.
    room.phase = Phase::Decided;
    for (int seat = 0; seat < 2; ++seat) CatchUp(room, seat);
    const int first = room.seats[0].finalCount, second = room.seats[1].finalCount;
    LogMatchEnd(room, now, std::string(first == 0 || second == 0 ? "cleared" : "time") + ", final " +
                               std::to_string(first) + " to " + std::to_string(second));
}

// A wish is also taken while the match is still being played; CatchUp then repeats it to the other
// side after the verdict.
void RelayRooms::AskRematch(Client& client) {
    Room* room = RoomOf(client);
    if (!room || room->phase == Phase::ChoosingMap) return;
    room->seats[client.seat].rematch = true;
    SendToOpponent(client, Kind::OpponentRematch);
}

void RelayRooms::StartRematch(Client& client) {
    Room* room = RoomOf(client);
    // Either side may send this once both wishes are in. When both do, the second finds the phase
    // back at ChoosingMap and is ignored.
    if (!room || room->phase == Phase::ChoosingMap || !room->seats[0].rematch || !room->seats[1].rematch) return;
    // A decided match has been logged by Decide; one still being played is logged here, as its end
    // would otherwise go unrecorded.
    if (room->phase == Phase::Playing) LogMatchEnd(*room, now_, "rematch");
    room->phase = Phase::ChoosingMap;
    for (Seat& seat : room->seats) seat.rematch = false;
    SendToSeat(room->seats[0], MakeMessage(Kind::MapRequest));
}

void RelayRooms::Resume(ClientId id, Client& client, const SeatToken& token) {
    auto roomOfToken = seatTokens_.find(token);
    // A refused client is not admitted by this, so a connection that sends nothing but unknown
    // tokens still meets its join deadline.
    if (client.waiting || client.room || roomOfToken == seatTokens_.end()) {
        ++resumesRefused_;
        transport_.Log("client " + std::to_string(id) + " refused: Resume with an unknown seat token");
        return transport_.Send(id, MakeMessage(Kind::RoomGone));
    }
    client.admitted = true;
    Room& room = rooms_.at(roomOfToken->second);
    const int seat = room.seats[0].token == token ? 0 : 1;
    // The side may notice a broken connection before the relay does: the token is proof enough
    // that the new connection is the same player, so the old one is closed.
    if (std::optional<ClientId> stale = room.seats[seat].client) {
        // Erased before the disconnect so that a later OnDisconnect for the old id finds nothing;
        // otherwise it would empty the seat that the new connection now holds.
        clients_.erase(*stale);
        transport_.Disconnect(*stale);
    }
    room.seats[seat].client = id;
    client.room = roomOfToken->second;
    client.seat = seat;
    transport_.Send(id, MakeMessage(Kind::Resumed));
    SendToOpponent(client, Kind::OpponentBack);
    CatchUp(room, seat);
}

// What a seat needs to stand where the room stands: the map request of the side that picks,
// a match start it missed, the opponent's latest count, the verdict, the opponent's rematch wish.
void RelayRooms::CatchUp(const Room& room, int seat) {
    const Seat& own = room.seats[seat];
    const Seat& other = room.seats[1 - seat];
    // An absent side gets nothing now, not even the verdict; Resume calls this again once it is
    // back.
    if (!own.client) return;
    if (room.phase == Phase::ChoosingMap) {
        if (seat == 0) SendToSeat(own, MakeMessage(Kind::MapRequest));
        return;
    }
    if (room.phase == Phase::Playing) {
        if (!own.sawMatchStart) SendToSeat(own, MakeMessage(Kind::MatchStart, room.map));
        if (other.lastStatus) SendToSeat(own, MakeMessage(Kind::OpponentStatus, *other.lastStatus));
        return;
    }
    Message verdict = MakeMessage(Kind::Verdict, own.finalCount);
    verdict.opponentValue = other.finalCount;
    SendToSeat(own, verdict);
    if (other.rematch) SendToSeat(own, MakeMessage(Kind::OpponentRematch));
}

void RelayRooms::SendToOpponent(const Client& client, Kind kind, int32_t value) {
    if (Room* room = RoomOf(client)) SendToSeat(room->seats[1 - client.seat], MakeMessage(kind, value));
}

// A message to an empty seat is lost, not queued. CatchUp rebuilds what matters from the room, so
// any new message that a returning side needs must be added there.
void RelayRooms::SendToSeat(const Seat& seat, const Message& message) {
    if (seat.client) transport_.Send(*seat.client, message);
}

// A lost connection, unlike a Drop, leaves the room and the seat token in place, so the player can
// come back with Resume until the grace ends. The opponent is not told yet.
void RelayRooms::OnDisconnect(ClientId id, double now) {
    now_ = now;
    auto found = clients_.find(id);
    if (found == clients_.end()) return;
    Client client = found->second;
    clients_.erase(found);
    LeaveWaiting(id, client);
    Room* room = RoomOf(client);
    if (!room) return;
    Seat& seat = room->seats[client.seat];
    seat.client.reset();
    seat.absentUntil = now + settings_.reconnectGraceSeconds;
}

void RelayRooms::Tick(double now) {
    now_ = now;
    // The ids are gathered first because Decide and TearDown can erase rooms, which must not
    // happen while the loop walks `rooms_`.
    std::vector<RoomId> expired, due;
    for (const auto& [roomId, room] : rooms_) {
        if (room.phase == Phase::Playing && room.verdictDue != 0 && room.verdictDue <= now) due.push_back(roomId);
        for (const Seat& seat : room.seats)
            if (!seat.client && seat.absentUntil <= now) {
                // One entry per room is enough, even when both seats are empty: a second one would
                // make the lookup below fail after the first TearDown.
                expired.push_back(roomId);
                break;
            }
    }
    for (RoomId roomId : due) Decide(roomId, now);
    for (RoomId roomId : expired)
        TearDown(roomId, rooms_.at(roomId).announced ? "connection lost" : "a ticket never claimed");
    DropLateJoiners(now);
}

// A burst of connections that never join (an attack, or a crowd behind a broken client) is
// logged as one line, not one per connection.
void RelayRooms::DropLateJoiners(double now) {
    // Collected first, since Drop erases from `clients_`, which the loop is walking.
    std::vector<ClientId> late;
    for (const auto& [id, client] : clients_)
        if (!client.admitted && now - client.connectedAt >= settings_.joinDeadlineSeconds) late.push_back(id);
    // Tested before the new drops are added: a count of 0 means that a new burst starts now.
    if (!late.empty() && lateJoinersUnlogged_ == 0) lateJoinBurstStart_ = now;
    for (ClientId id : late) Drop(id, DropReason::JoinDeadline, false);
    lateJoinersUnlogged_ += late.size();
    // The line waits while clients keep being dropped, but no more than 10 seconds. After drops at
    // 100 and a Tick at 101 without any, it is written at 101; with drops at every Tick it comes
    // at the first one from 110 on.
    if (lateJoinersUnlogged_ == 0 || (!late.empty() && now - lateJoinBurstStart_ < kLateJoinLogSeconds)) return;
    char line[128];
    std::snprintf(line, sizeof line, "%llu clients dropped: no Join within %.0f s of connecting",
                  static_cast<unsigned long long>(lateJoinersUnlogged_), settings_.joinDeadlineSeconds);
    transport_.Log(line);
    lateJoinersUnlogged_ = 0;
}

// Ends the client's room at once, with no reconnect grace. The caller's reference to the client is
// dead afterwards.
void RelayRooms::Drop(ClientId id, DropReason reason, bool logIt) {
    auto found = clients_.find(id);
    if (found == clients_.end()) return;
    // The copy is needed for the clean-up after the erase. The entry goes first so that TearDown
    // finds no client for this seat and sends it no news.
    Client client = found->second;
    clients_.erase(found);
    ++drops_[static_cast<size_t>(reason)];
    if (logIt) transport_.Log("client " + std::to_string(id) + " dropped: " + DropReasonText(reason));
    LeaveWaiting(id, client);
    if (client.room) TearDown(client.room, std::string("dropped for ") + DropReasonText(reason));
    transport_.Disconnect(id);
}

// Undoes a Join that has not led to a match yet, in the local queue or, in a fleet, at the
// matchmaker.
void RelayRooms::LeaveWaiting(ClientId id, Client& client) {
    if (!client.waiting) return;
    client.waiting = false;
    if (matchmaker_) return matchmaker_->Withdraw(id);
    waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), id), waiting_.end());
}

// The one place where a room is removed. `leaver` is a side that must not get the closing message;
// when it is empty, each side still connected gets it.
void RelayRooms::TearDown(RoomId roomId, const std::string& reason, std::optional<ClientId> leaver) {
    auto found = rooms_.find(roomId);
    if (found == rooms_.end()) return;
    // Moved out before the erase, because the seats are still needed for the log and the messages.
    Room room = std::move(found->second);
    rooms_.erase(found);
    if (room.fleetMatch) fleetRooms_.erase(room.fleetMatch);
    for (const Seat& seat : room.seats) {
        seatTokens_.erase(seat.token);
        if (!seat.client) continue;
        auto client = clients_.find(*seat.client);
        // Clears the link so that the side left behind can Join again on the same connection.
        if (client != clients_.end()) client->second.room = 0;
    }
    // Only a running match is logged here: a decided one already has its line, and while a map is
    // being chosen no match is running.
    if (room.phase == Phase::Playing) LogMatchEnd(room, now_, reason);
    if (!room.announced) transport_.Log("fleet match " + std::to_string(room.fleetMatch) + " closed: " + reason);
    // A dropped side has no client entry any more; a side that left knows it already. A side
    // whose opponent never took its seat was never told of a pairing, so it may simply ask again.
    const Kind news = room.announced ? Kind::OpponentLeft : Kind::RoomGone;
    for (const Seat& seat : room.seats)
        if (seat.client && seat.client != leaver && clients_.count(*seat.client))
            transport_.Send(*seat.client, MakeMessage(news));
}

// Counts and logs the end of one match. Callers must call it once per match, which the phase
// ensures: it has left Playing, or the room is gone, before another call could come.
void RelayRooms::LogMatchEnd(const Room& room, double now, const std::string& reason) {
    ++matchesEnded_;
    char line[320];
    std::snprintf(line, sizeof line, "match %d: map %d, %s \"%s\" vs %s \"%s\", started %s, ended %s (%.0f s), reason: %s",
                  room.match, room.map, room.seats[0].nation.c_str(), LogName(room.seats[0].name).c_str(),
                  room.seats[1].nation.c_str(), LogName(room.seats[1].name).c_str(), UtcTime(room.matchStart).c_str(),
                  UtcTime(now).c_str(), now - room.matchStart, reason.c_str());
    transport_.Log(line);
}

RelayRoomFigures RelayRooms::Figures() const {
    RelayRoomFigures figures;
    figures.clients = clients_.size();
    // In a fleet this stays 0, since Join hands its players to the matchmaker and does not use
    // `waiting_`.
    figures.waiting = waiting_.size();
    figures.rooms = rooms_.size();
    figures.playing = static_cast<size_t>(
        std::count_if(rooms_.begin(), rooms_.end(), [](const auto& room) { return room.second.phase == Phase::Playing; }));
    figures.matchesEnded = matchesEnded_;
    figures.resumesRefused = resumesRefused_;
    std::copy(std::begin(drops_), std::end(drops_), std::begin(figures.drops));
    return figures;
}

// 128 bits from the system's secure source: a token says nothing about any other token.
std::optional<SeatToken> RelayRooms::NewToken() {
    SeatToken token{};
    // Draws again if the token is in use, since a token must lead to one room only. Callers must
    // handle the empty result that a failing random source gives.
    do {
        if (!FillSecureRandom(token.data(), token.size())) return std::nullopt;
    } while (seatTokens_.count(token));
    return token;
}

}  // namespace relay
