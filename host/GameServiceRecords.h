#pragma once
// The desktop host's game-services account: whether the player is signed in, the best value
// submitted to each leaderboard and the unlocked achievements, kept in "gameServices.json" in
// the data folder so that they last from one run to the next. Every change is written at once.

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class GameServiceRecords {
public:
    static constexpr const char* kFileName = "gameServices.json";

    // Reads the file in `dataDir` (ending with '/'); a missing or unreadable file is an empty
    // account (with a log line when unreadable).
    explicit GameServiceRecords(std::string dataDir);

    bool IsSignedIn() const { return signedIn_; }
    void SetSignedIn(bool signedIn);
    // Keeps the higher of the stored and the submitted value, as a leaderboard does.
    void SubmitScore(int leaderboard, int value);
    void Unlock(int achievement);

    // The name versus opponents see: "displayName" in the file when the player set one, else
    // the system's login name, else "Player".
    std::string DisplayName() const;

    const std::map<int, int>& Leaderboards() const { return leaderboards_; }
    const std::set<int>& Achievements() const { return achievements_; }

private:
    std::string Path() const { return dataDir_ + kFileName; }
    void Read();
    void Write() const;

    std::string dataDir_;
    bool signedIn_ = false;
    std::string displayName_;  // kept as read
    std::map<int, int> leaderboards_;
    std::set<int> achievements_;
};
