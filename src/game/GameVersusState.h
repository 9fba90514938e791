#pragma once
// The play scene's versus match, changed only through its named changes.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/MatchEnd.h"
#include "game/VersusRules.h"

// A versus match: the opponent, both block counts, the match clock and the ghost records. The
// own remaining count is the stage's. Only the named changes below write it.
class GameVersusState {
public:
    const std::string& MatchText() const { return matchText_; }
    const std::vector<std::string>& VersusTexts() const { return versusTexts_; }  // the match text split at "|"
    int OpponentBallSkin() const { return opponentBallSkin_; }
    int VersusBlockTotal() const { return versusBlockTotal_; }  // ordinary blocks in the map
    int OpponentRemainingBlockCount() const { return opponentRemainingBlockCount_; }
    float RemainingVersusTime() const { return remainingVersusTime_; }
    float VersusReportTick() const { return versusReportTick_; }  // match time after which the next report is due
    bool OpponentEnded() const { return opponentEnded_; }         // the versus opponent's message ended the match
    bool LiveOpponent() const { return liveOpponent_; }           // a live opponent at the start, not a recorded one
    MatchEnd Ended() const { return ended_; }
    bool AwaitingVerdict() const { return awaitingVerdict_; }  // a live match ended here; the host's verdict decides it
    float VerdictWaited() const { return verdictWaited_; }     // seconds since this side finished
    const std::vector<int>& OpponentGhostList() const { return opponentGhostList_; }  // recorded counts still to replay
    const std::vector<int>& OwnGhostRecord() const { return ownGhostRecord_; }  // own remaining count once per second

    // A new game: a match of `versusTime` seconds, against a live opponent or a recorded one.
    void StartMatch(float versusTime, bool liveOpponent) {
        *this = GameVersusState();
        remainingVersusTime_ = versusTime;
        liveOpponent_ = liveOpponent;
    }
    void StoreMatch(std::string text, std::vector<std::string> texts, int opponentBallSkin) {
        matchText_ = std::move(text);
        versusTexts_ = std::move(texts);
        opponentBallSkin_ = opponentBallSkin;
    }
    void LoadOpponentGhost(std::vector<int> counts) { opponentGhostList_ = std::move(counts); }
    // Both sides start with every ordinary block of the map.
    void SetBlockTotal(int total) {
        versusBlockTotal_ = total;
        opponentRemainingBlockCount_ = total;
    }

    // How long a step of the match lasts. A live match follows the steady clock (`steadyNow`,
    // none when it cannot be read) while the opponent is connected; otherwise the frame's time.
    float StepSeconds(std::optional<double> steadyNow, bool opponentConnected, float frameSeconds) {
        if (!steadyNow || !liveOpponent_ || !opponentConnected) {
            lastSteadySeconds_.reset();
            return frameSeconds;
        }
        const float seconds = lastSteadySeconds_ ? static_cast<float>(*steadyNow - *lastSteadySeconds_) : frameSeconds;
        lastSteadySeconds_ = steadyNow;
        return std::max(seconds, 0.f);
    }
    // The match clock runs `seconds` of a `versusTime` match; true when the once-a-second report
    // to the opponent is due.
    bool RunClock(float seconds, float versusTime) {
        remainingVersusTime_ -= seconds;
        const float elapsed = versusTime - remainingVersusTime_;
        if (versusReportTick_ >= elapsed) return false;
        versusReportTick_ = std::floor(elapsed + 1.f);
        return true;
    }

    // One entry per whole second of play, at most versusTime + 1 entries: the last one a match
    // that runs its full time records.
    void RecordOwnCount(float playSeconds, int remaining, float versusTime) {
        const size_t seconds = static_cast<size_t>(playSeconds);
        if (seconds > ownGhostRecord_.size() && ownGhostRecord_.size() <= static_cast<size_t>(versusTime))
            ownGhostRecord_.push_back(remaining);
    }
    // A won record ends with the 0 blocks that won it, unless it is already full.
    void FinishOwnRecord(bool won, float versusTime) {
        if (won && ownGhostRecord_.size() <= static_cast<size_t>(versusTime)) ownGhostRecord_.push_back(0);
    }

    // The recorded opponent's next count, if any is left: true when it moved.
    bool ReplayOpponentGhost() {
        if (opponentGhostList_.empty()) return false;
        opponentRemainingBlockCount_ = opponentGhostList_.front();
        opponentGhostList_.erase(opponentGhostList_.begin());
        return true;
    }
    void OpponentBreaks(int blocks) { opponentRemainingBlockCount_ -= blocks; }
    // The opponent's status value reported its count and ball skin.
    void HearOpponentStatus(int32_t status) {
        opponentRemainingBlockCount_ = versus::CountOfStatus(status);
        opponentBallSkin_ = versus::SkinOfStatus(status);
    }
    void SetOpponentRemainingBlockCount(int count) { opponentRemainingBlockCount_ = count; }

    // This side finished a live match: the host's verdict decides it.
    void AwaitVerdict() { awaitingVerdict_ = true; }
    // True once the verdict has been awaited long enough to judge on this side's counts.
    bool WaitForVerdict(float seconds) {
        verdictWaited_ += seconds;
        return verdictWaited_ >= versus::kVerdictWaitSeconds;
    }
    void Decide(MatchEnd how) { ended_ = how; }
    // The opponent's message ended the match.
    void EndByOpponent(MatchEnd how) {
        opponentEnded_ = true;
        ended_ = how;
    }

private:
    std::string matchText_;
    std::vector<std::string> versusTexts_;
    int opponentBallSkin_ = -1;
    int versusBlockTotal_ = 0;
    int opponentRemainingBlockCount_ = 0;
    float remainingVersusTime_ = 150.f;
    float versusReportTick_ = 1.f;
    bool opponentEnded_ = false;
    bool liveOpponent_ = false;
    MatchEnd ended_ = MatchEnd::Running;
    bool awaitingVerdict_ = false;
    float verdictWaited_ = 0.f;
    std::optional<double> lastSteadySeconds_;  // the steady clock at the last step of a live match
    std::vector<int> opponentGhostList_;
    std::vector<int> ownGhostRecord_;
};
