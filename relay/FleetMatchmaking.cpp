/*
 * Matches players across relays through Redis, with one background thread doing the network work.
 * Callers queue joins, leaves and claims under mutex_ and later collect assignments, claim answers
 * and log lines with the Take methods, so they do not wait for Redis. Loop applies the operations
 * in order, refreshes this relay's record, runs pairing and fetches assignments. waiting_ holds
 * the queued entry of each local player still unmatched; the code here touches it only on the
 * loop's thread and without the lock. Code holding mutex_ must not call Note or Script, since Note
 * takes the same mutex.
 */
#include "FleetMatchmaking.h"

#include <unistd.h>

#include <chrono>
#include <utility>

#include "FleetScripts.h"
#include "SecureRandom.h"

namespace relay {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kRedisTimeout = std::chrono::milliseconds(500);
constexpr auto kIdleWait = std::chrono::milliseconds(20);
constexpr auto kRetryWait = std::chrono::milliseconds(200);
// Assignments wait this long for a relay that stopped reading them.
constexpr int kAssignmentListSeconds = 30;
// Bounds one PairWaiting call so that a long queue cannot hold up the loop's other work; further
// pairs wait for a later call.
constexpr int kMostPairsPerRound = 64;
// Kept as text because Redis command arguments travel as strings.
constexpr const char* kAssignmentBatch = "256";

std::string Hex(const relay_protocol::Ticket& ticket) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (uint8_t byte : ticket) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

std::optional<relay_protocol::Ticket> FromHex(const std::string& text) {
    relay_protocol::Ticket ticket{};
    // The length must match exactly, and only the lower-case digits that Hex writes are accepted:
    // "a7" gives 10 << 4 | 7 = 0xA7.
    if (text.size() != ticket.size() * 2) return std::nullopt;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    for (size_t i = 0; i < ticket.size(); ++i) {
        const int high = nibble(text[2 * i]), low = nibble(text[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        ticket[i] = static_cast<uint8_t>(high << 4 | low);
    }
    return ticket;
}

std::optional<relay_protocol::Ticket> NewTicket() {
    relay_protocol::Ticket ticket{};
    if (!FillSecureRandom(ticket.data(), ticket.size())) return std::nullopt;
    return ticket;
}

// Tells this process's players from an earlier one's; any value will do when the source fails.
std::string NewIncarnation() {
    std::optional<relay_protocol::Ticket> bits = NewTicket();
    return bits ? Hex(*bits).substr(0, 8) : std::to_string(getpid());
}

// Cuts at most parts - 1 times, so the last field keeps any further separators: "7|1|de|a|b" in 4
// parts ends with the name "a|b". Fewer separators give fewer fields, which callers check by
// count.
std::vector<std::string> Split(const std::string& text, char separator, size_t parts) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (fields.size() + 1 < parts) {
        const size_t end = text.find(separator, start);
        if (end == std::string::npos) break;
        fields.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    fields.push_back(text.substr(start));
    return fields;
}

std::optional<ClaimAnswer> ParseClaim(const RedisReply& reply) {
    if (reply.type != RedisReply::Type::Array || reply.elements.size() != 2) return std::nullopt;
    ClaimAnswer answer;
    answer.accepted = reply.elements[0].integer == 1;
    if (!answer.accepted) {
        answer.reason = reply.elements[1].text;
        return answer;
    }
    const std::vector<std::string> fields = Split(reply.elements[1].text, '|', 4);
    if (fields.size() != 4) return std::nullopt;
    answer.match = std::stoll(fields[0]);
    answer.seat = fields[1] == "1" ? 1 : 0;
    answer.opponentNation = fields[2];
    answer.opponentName = fields[3];
    return answer;
}

}  // namespace

// The thread enters Loop as soon as thread_ is constructed, and members are built in declaration
// order, so thread_ has to be declared after everything Loop uses.
FleetMatchmaking::FleetMatchmaking(FleetSettings settings, size_t freeSlots)
    : settings_(std::move(settings)),
      incarnation_(NewIncarnation()),
      link_(settings_.redis, kRedisTimeout),
      freeSlots_(freeSlots),
      thread_([this] { Loop(); }) {}

FleetMatchmaking::~FleetMatchmaking() {
    {
        // Set under the lock so that the loop cannot miss it between testing stop_ and going to
        // sleep. The join then waits for the current pass to end; operations still queued are
        // dropped.
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

std::string FleetMatchmaking::ClientField(ClientId client) const {
    return incarnation_ + "-" + std::to_string(client);
}

void FleetMatchmaking::Enqueue(ClientId client, const std::string& nation, const std::string& name) {
    // The name goes last, as the one field that can hold a separator without shifting the others.
    const std::string entry = settings_.publicAddress + "|" + ClientField(client) + "|" + nation + "|" + name;
    std::lock_guard<std::mutex> lock(mutex_);
    ops_.push_back(JoinOp{client, entry});
    wake_.notify_all();
}

void FleetMatchmaking::Withdraw(ClientId client) {
    std::lock_guard<std::mutex> lock(mutex_);
    ops_.push_back(LeaveOp{client});
    wake_.notify_all();
}

void FleetMatchmaking::Claim(ClientId client, const relay_protocol::Ticket& ticket) {
    std::lock_guard<std::mutex> lock(mutex_);
    ops_.push_back(ClaimOp{client, ticket});
    wake_.notify_all();
}

// Does not wake the loop: the figures are picked up by the next Register.
void FleetMatchmaking::SetLoad(size_t clients, size_t freeSlots) {
    std::lock_guard<std::mutex> lock(mutex_);
    clients_ = clients;
    freeSlots_ = freeSlots;
}

std::vector<FleetAssignment> FleetMatchmaking::TakeAssignments() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Hands over the whole batch and leaves an empty list, so each item is delivered once.
    return std::exchange(assignments_, {});
}

std::vector<std::pair<ClientId, ClaimAnswer>> FleetMatchmaking::TakeClaimAnswers() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(answers_, {});
}

std::vector<std::string> FleetMatchmaking::TakeLogLines() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(logLines_, {});
}

FleetFigures FleetMatchmaking::Figures() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return figures_;
}

void FleetMatchmaking::Note(const std::string& line) {
    std::lock_guard<std::mutex> lock(mutex_);
    logLines_.push_back(line);
}

void FleetMatchmaking::Loop() {
    // Already due, so the first pass registers the relay before it applies any operation.
    auto nextRefresh = Clock::now();
    bool reachable = true;
    for (;;) {
        std::optional<Op> op;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            if (stop_) return;
            // Copied, not removed: the front operation leaves the queue only once Apply succeeds,
            // so a failed one is tried again and the order holds. Callers only append, so the
            // front is still the same one at the pop below.
            if (!ops_.empty()) op = ops_.front();
        }
        bool ok = true;
        if (link_.TakeReconnected()) ok = Requeue();
        if (ok && Clock::now() >= nextRefresh) {
            ok = Register() && PairWaiting("");
            // Moves on only after success, so a failed refresh is due again on the next pass. A
            // setting of 2.5 seconds becomes 2500 ms.
            if (ok) nextRefresh = Clock::now() + std::chrono::milliseconds(static_cast<long>(settings_.refreshSeconds * 1000));
        }
        if (ok && op) {
            ok = Apply(*op);
            if (ok) {
                std::lock_guard<std::mutex> lock(mutex_);
                ops_.pop_front();
            }
        }
        // Only this relay's waiting players have assignments to fetch; an idle relay asks nothing.
        if (ok && !waiting_.empty()) ok = FetchAssignments();
        // Logged on a change only, so a long outage adds one such line rather than one per pass.
        if (ok != reachable) Note(ok ? "fleet: redis answers again" : "fleet: redis does not answer");
        reachable = ok;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            figures_.redisReachable = ok;
        }
        std::unique_lock<std::mutex> lock(mutex_);
        if (ok && !ops_.empty()) continue;
        // After a failure new operations do not cut the wait short, which keeps the retries spaced
        // out; stopping ends either wait.
        wake_.wait_for(lock, ok ? kIdleWait : kRetryWait, [this, ok] { return stop_ || (ok && !ops_.empty()); });
    }
}

bool FleetMatchmaking::Apply(const Op& op) {
    if (const auto* join = std::get_if<JoinOp>(&op)) {
        if (!PairWaiting(join->entry)) return false;
        // Recorded before this pass reaches FetchAssignments, which ignores players missing from
        // waiting_, so a pairing made just now is still recognised.
        waiting_[join->client] = join->entry;
        return true;
    }
    if (const auto* leave = std::get_if<LeaveOp>(&op)) {
        auto found = waiting_.find(leave->client);
        // Already matched or never queued: there is no entry to remove, and the operation counts
        // as done.
        if (found == waiting_.end()) return true;
        // LREM compares whole values, so it needs the exact entry text that was queued.
        if (!link_.Command({"LREM", settings_.keyPrefix + "queue", "1", found->second})) return false;
        waiting_.erase(found);
        return true;
    }
    const auto& claim = std::get<ClaimOp>(op);
    std::optional<RedisReply> reply =
        Script(fleet_scripts::kClaim, {Hex(claim.ticket), settings_.publicAddress});
    if (!reply) return false;
    ClaimAnswer answer;
    if (std::optional<ClaimAnswer> parsed = ParseClaim(*reply)) answer = *parsed;
    else answer.reason = "unreadable ticket record";
    std::lock_guard<std::mutex> lock(mutex_);
    if (!answer.accepted) ++figures_.claimsRefused;
    answers_.emplace_back(claim.client, answer);
    return true;
}

std::optional<RedisReply> FleetMatchmaking::Script(const char* script, std::vector<std::string> arguments) {
    std::vector<std::string> command = {"EVAL", script, "0", settings_.keyPrefix};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::optional<RedisReply> reply = link_.Command(command);
    // An error reply is logged but still returned; only a missing reply makes callers report
    // failure and try again.
    if (reply && reply->type == RedisReply::Type::Error) Note("fleet: redis refused a script: " + reply->text);
    return reply;
}

bool FleetMatchmaking::Register() {
    size_t clients, freeSlots;
    {
        // Copied out first because Script waits on the network and may call Note.
        std::lock_guard<std::mutex> lock(mutex_);
        clients = clients_;
        freeSlots = freeSlots_;
    }
    // Rounds a fraction up to whole seconds: 2.5 becomes 3.499 and is cut to 3, while 30 stays 30.
    const auto lifetime = static_cast<long long>(settings_.recordSeconds + 0.999);
    if (!Script(fleet_scripts::kRegister, {settings_.publicAddress, std::to_string(freeSlots), std::to_string(clients),
                                           std::to_string(lifetime)}))
        return false;
    std::optional<RedisReply> length = link_.Command({"LLEN", settings_.keyPrefix + "queue"});
    if (!length) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    figures_.queueLength = length->integer;
    return true;
}

bool FleetMatchmaking::PairWaiting(const std::string& entry) {
    const std::string ticketLife = std::to_string(static_cast<long long>(settings_.ticketSeconds + 0.999));
    const std::string listLife = std::to_string(kAssignmentListSeconds);
    std::string first = entry;
    for (int round = 0; round < kMostPairsPerRound; ++round) {
        // Two fresh tickets are drawn for each round, before the script runs, since a pairing
        // needs both.
        std::optional<relay_protocol::Ticket> tickets[2] = {NewTicket(), NewTicket()};
        if (!tickets[0] || !tickets[1]) {
            Note("fleet: the system's random source failed: pairing waits");
            return false;
        }
        std::optional<RedisReply> paired =
            Script(fleet_scripts::kPair, {first, Hex(*tickets[0]), Hex(*tickets[1]), ticketLife, listLife});
        if (!paired) return false;
        // An integer reply of 1 asks for another round; anything else ends the pairing without
        // counting as a failure.
        if (paired->integer != 1) return true;
        // The new entry is passed in the first round only, so later rounds do not hand it over
        // again.
        first.clear();
    }
    return true;
}

bool FleetMatchmaking::Requeue() {
    // Nobody is waiting, so a reconnection needs no command.
    if (waiting_.empty()) return true;
    std::vector<std::string> entries;
    for (const auto& [client, entry] : waiting_) entries.push_back(entry);
    return Script(fleet_scripts::kRequeue, entries).has_value();
}

bool FleetMatchmaking::FetchAssignments() {
    std::optional<RedisReply> reply =
        link_.Command({"LPOP", settings_.keyPrefix + "assign:" + settings_.publicAddress, kAssignmentBatch});
    if (!reply) return false;
    for (const RedisReply& item : reply->elements) {
        const std::vector<std::string> fields = Split(item.text, '|', 3);
        // The dash belongs to the prefix: without it, incarnation "12" would also match "123-4".
        const std::string prefix = incarnation_ + "-";
        std::optional<relay_protocol::Ticket> ticket = fields.size() == 3 ? FromHex(fields[2]) : std::nullopt;
        if (!ticket || fields[0].rfind(prefix, 0) != 0) continue;  // an earlier process's player
        const auto client = static_cast<ClientId>(std::stoul(fields[0].substr(prefix.size())));
        // Erasing also guards against duplicates: a second assignment for the same player finds
        // nothing to erase and is skipped.
        if (!waiting_.erase(client)) continue;  // left meanwhile: the opponent's room times out
        std::lock_guard<std::mutex> lock(mutex_);
        ++figures_.assignments;
        assignments_.push_back({client, fields[1], *ticket});
    }
    return true;
}

}  // namespace relay
