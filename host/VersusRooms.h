#pragma once
// The desktop host's real-time rooms: the game's versus requests (matchmaking, the map choice,
// status values, rematches, leaving) go to the relay through the room client, and what the
// room reports comes back to the game as the entry-point calls and host messages a phone's host
// would make: the matchmaking popup at once with the player's own nation and name, 'a' once an
// opponent is found, 'b' when this side picks the map, the match start with the four-field
// match text, 'e' for each opponent status, 'v' for the relay's verdict of the match, 'i' for a
// rematch request, 'u' when the opponent left and 't' when this side's own connection to the
// room is lost. An opponent whose lost connection comes back is no news for the game. When the relay cannot be reached the game hears nothing more:
// its matchmaking popup plays a recorded opponent after its waiting time.

#include <string>

#include "host/VersusRoomClient.h"

class VersusRooms : public VersusRoomListener {
public:
    VersusRooms(std::vector<RelayAddress> relays, std::string ownNation, std::string ownName,
                VersusRoomClient::Timing timing = {});
    ~VersusRooms() override { LogLastReports(); }

    // The player's own "nation|name" fields of a match text, made valid for the room.
    static std::string PlayerFields(const std::string& nation, const std::string& name);

    // A versus request of the game (HostRequestId.h); false for ids that are not about rooms.
    bool HandleRequest(int id, int a);
    void Service() { client_.Service(); }
    // Waiting for a live opponent or paired with one: the waiting time and the match run in
    // real time on the other side too.
    bool InLiveRoom() const { return !client_.IsIdle(); }
    // "HOST:PORT" of the relay the last live match was played on (in a fleet, the one assigned);
    // empty before the first.
    const std::string& MatchRelay() const { return matchRelay_; }

    void OnPaired(const std::string& nation, const std::string& name) override;
    void OnMapRequest() override;
    void OnMatchStart(int map) override;
    void OnOpponentStatus(int32_t status) override;
    void OnVerdict(int ownCount, int opponentCount) override;
    void OnOpponentRematch() override;
    void OnOpponentLeft() override;
    void OnOpponentBack() override;
    void OnConnectionLost() override;
    void OnUnreachable() override;

private:
    std::string OwnFields() const { return nation_ + "|" + name_; }
    // One log line when a match is over (a rematch, leaving, a lost room): the last status sent
    // and the last one heard, so the two sides of a match can be compared.
    void LogLastReports();

    std::string nation_;
    std::string name_;
    std::string opponentFields_;
    std::string matchRelay_;
    bool matchRunning_ = false;
    int32_t lastSent_ = 0;
    int32_t lastHeard_ = 0;
    VersusRoomClient client_;
};
