#pragma once
// A desktop room client with a listener that records what it heard, and a bounded loop that
// services players until a condition holds, for the tests of the room client and the fleet.

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "VersusRoomClient.h"

namespace relay_test {

struct Heard {
    std::string pairedWith;
    int mapRequests = 0;
    int matchStart = 0;
    std::vector<int32_t> statuses;
    int rematches = 0, left = 0, back = 0, lost = 0, unreachable = 0;
    std::pair<int, int> verdict{-1, -1};
};

class RecordingListener : public VersusRoomListener {
public:
    void OnPaired(const std::string& nation, const std::string& name) override { heard.pairedWith = nation + "|" + name; }
    void OnMapRequest() override { ++heard.mapRequests; }
    void OnMatchStart(int map) override { heard.matchStart = map; }
    void OnOpponentStatus(int32_t status) override { heard.statuses.push_back(status); }
    void OnVerdict(int own, int opponent) override { heard.verdict = {own, opponent}; }
    void OnOpponentRematch() override { ++heard.rematches; }
    void OnOpponentLeft() override { ++heard.left; }
    void OnOpponentBack() override { ++heard.back; }
    void OnConnectionLost() override { ++heard.lost; }
    void OnUnreachable() override { ++heard.unreachable; }
    Heard heard;
};

inline constexpr VersusRoomClient::Timing kQuickTiming{0.6, 1.0};

struct RoomPlayer {
    explicit RoomPlayer(uint16_t port, VersusRoomClient::Timing timing = kQuickTiming)
        : client({RelayAddress{"127.0.0.1", port}}, listener, timing) {}
    RoomPlayer(std::vector<RelayAddress> relays, VersusRoomClient::Timing timing = kQuickTiming)
        : client(std::move(relays), listener, timing) {}
    RecordingListener listener;
    VersusRoomClient client;
    Heard& heard() { return listener.heard; }
};

// Services the players until `done` holds; false after `limit`.
inline bool ServiceUntil(const std::vector<RoomPlayer*>& players, const std::function<bool()>& done,
                         std::chrono::seconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        for (RoomPlayer* player : players) player->client.Service();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

}  // namespace relay_test
