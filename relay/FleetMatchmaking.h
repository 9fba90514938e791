#pragma once
// One relay's part in a fleet sharing its matchmaking through Redis (the scripts and keys are in
// FleetScripts.h). A thread of its own does all the talking to Redis, so a slow or absent server
// never stalls the relay's network loop: it keeps the relay's short-lived record fresh, puts
// joins into the shared queue (pairing atomically there), spends tickets, and brings back the
// assignments for this relay's waiting players. What the relay asks while Redis is away waits
// and is sent once it answers again; waiting players a restarted Redis has forgotten are queued
// again. Running matches never depend on Redis: they live in their relay's rooms.

#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "RedisLink.h"
#include "RelayMatchmaker.h"

namespace relay {

struct FleetSettings {
    RedisEndpoint redis;
    std::string publicAddress;  // how players reach this relay, "HOST:PORT"
    std::string keyPrefix = "tandrelle:";
    double recordSeconds = 3;   // a relay that stops refreshing drops out of the fleet this fast
    double refreshSeconds = 1;
    double ticketSeconds = 15;
};

struct FleetAssignment {
    ClientId client = 0;
    std::string relayAddress;
    relay_protocol::Ticket ticket{};
};

struct FleetFigures {
    bool redisReachable = false;
    long long queueLength = 0;  // the fleet's, as last seen
    long long assignments = 0;  // delivered to this relay's players
    long long claimsRefused = 0;
};

class FleetMatchmaking : public RelayMatchmaker {
public:
    // `freeSlots`: the connections this relay can take, until SetLoad says otherwise.
    FleetMatchmaking(FleetSettings settings, size_t freeSlots);
    ~FleetMatchmaking() override;

    void Enqueue(ClientId client, const std::string& nation, const std::string& name) override;
    void Withdraw(ClientId client) override;
    void Claim(ClientId client, const relay_protocol::Ticket& ticket) override;
    void SetLoad(size_t clients, size_t freeSlots);

    // What has arrived since the last call, for the relay's thread.
    std::vector<FleetAssignment> TakeAssignments();
    std::vector<std::pair<ClientId, ClaimAnswer>> TakeClaimAnswers();
    std::vector<std::string> TakeLogLines();
    FleetFigures Figures() const;

private:
    struct JoinOp { ClientId client; std::string entry; };
    struct LeaveOp { ClientId client; };
    struct ClaimOp { ClientId client; relay_protocol::Ticket ticket; };
    using Op = std::variant<JoinOp, LeaveOp, ClaimOp>;

    void Loop();
    // Each false when Redis did not answer (the operation is then tried again).
    bool Apply(const Op& op);
    bool Register();
    bool PairWaiting(const std::string& entry);
    bool Requeue();
    bool FetchAssignments();
    std::optional<RedisReply> Script(const char* script, std::vector<std::string> arguments);
    std::string ClientField(ClientId client) const;
    void Note(const std::string& line);

    const FleetSettings settings_;
    const std::string incarnation_;  // tells this process's players from an earlier one's
    RedisLink link_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Op> ops_;
    size_t clients_ = 0, freeSlots_ = 0;
    std::vector<FleetAssignment> assignments_;
    std::vector<std::pair<ClientId, ClaimAnswer>> answers_;
    std::vector<std::string> logLines_;
    FleetFigures figures_;
    bool stop_ = false;

    // The fleet thread's own: this relay's players in the shared queue, by client.
    std::map<ClientId, std::string> waiting_;
    std::thread thread_;
};

}  // namespace relay
