#pragma once
// The play scene's state, grouped by concern, each group with the operations that keep it
// consistent. The shot and the score keep their fields private: their named changes are their
// only writers. The other groups note the GameScene_<Concern>.cpp files that change them.
// Construction gives the initial values below; GameScene::SetStage resets them for the game it
// prepares.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/GameMode.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "game/Board.h"
#include "game/GameSceneNumbers.h"
#include "game/Scoring.h"
#include "game/VersusRules.h"
#include "game/VolleyPlan.h"

// The game being played and its board: the mode, the stage (or map) number, the codes still to
// enter each column and the bookkeeping of the blocks on the board.
// Changed by GameScene_Setup (the set-up), _TurnAdvance (rows entering, classic rows), _BlockHits
// (blocks left, pending damage) and _Board, _Contacts and _Items (pending damage).
struct GameStageState {
    GameMode mode = GameMode::Stage;
    int stageNumber = 0;
    ColumnQueues columnQueues;
    int remainingBlockCount = 0;
    int maxNormalHp = 0;
    std::vector<board::Cell> damagedCells;   // cells whose blocks carry pending damage or need a refresh
    bool mapUnplayable = false;              // the stage's map is missing or damaged
};

// The running shot: the volley's balls, their launching and flight, and the speed-up. ShotBall
// begins a shot; the ball return and the undo item end it. Only the named changes below write it.
class GameShotState {
public:
    enum class SpeedUp { Double, Triple };

    GameShotState() = default;

    bool PlayActive() const { return playActive_; }         // a shot runs
    int BallCount() const { return ballCount_; }            // balls per shot
    int BonusBalls() const { return bonusBalls_; }          // added by the ball bonus
    int LaunchedCount() const { return launchedCount_; }    // balls launched in the running shot
    int ExtraBallCount() const { return extraBallCount_; }  // collected from add-ball blocks this turn
    float ShotTime() const { return shotTime_; }            // real seconds since the shot started
    float TimeScale() const { return timeScale_; }          // 1 to 3, the speed-up of a long shot
    bool SpeedUpShown(SpeedUp speedUp) const { return speedUpShown_[Index(speedUp)]; }
    const std::vector<int>& WarpList() const { return warpList_; }  // ids of balls to process

    // A new game: everything starts over but the ball count, which the set-up decides.
    void StartGame() { *this = GameShotState(ballCount_); }
    void SetBallCount(int balls) { ballCount_ = balls; }

    // The volley leaves: nothing launched yet, the first ball due on the first frame.
    void Begin(int firstBallInterval) {
        playActive_ = true;
        launchedCount_ = 0;
        shotIntervalCounter_ = firstBallInterval;
        shotTime_ = 0.f;
    }
    // One frame of the shot: the group of balls the next body stands for once `shotInterval`
    // frames have passed since the last launch and balls are left to launch; else 0.
    int LaunchDue(const VolleyPlan& plan, int shotInterval) {
        if (launchedCount_ >= plan.Total()) return 0;
        if (++shotIntervalCounter_ < shotInterval) return 0;
        shotIntervalCounter_ = 0;
        const int groupSize = plan.GroupSizeAfter(launchedCount_);
        launchedCount_ += groupSize;
        return groupSize;
    }
    // Nothing more leaves in this shot: the volley counts as launched whole.
    void StopLaunching(int ballTotal) { launchedCount_ = ballTotal; }
    void AddShotTime(float realSeconds) { shotTime_ += realSeconds; }
    // The speed-up climbs by realSeconds / rampTime, kept between 1 and `cap`.
    void RampSpeed(float realSeconds, float rampTime, float cap) {
        timeScale_ = std::clamp(timeScale_ + realSeconds / rampTime, 1.f, cap);
    }
    void ResetSpeed() { timeScale_ = 1.f; }
    // True the first time in a shot a speed-up is shown.
    bool ShowSpeedUpOnce(SpeedUp speedUp) { return !std::exchange(speedUpShown_[Index(speedUp)], true); }

    void QueueWarp(int ballId) { warpList_.push_back(ballId); }
    void ClearWarps() { warpList_.clear(); }
    void CollectExtraBalls(int balls) { extraBallCount_ += balls; }
    // Each ball bonus adds `share` of the ball count.
    void AddBonusBalls(double share) { bonusBalls_ = static_cast<int>(bonusBalls_ + ballCount_ * share); }

    // The shot is over (its last ball came back, or the undo item took it back): the next one
    // may show the speed-ups again.
    void End() {
        playActive_ = false;
        speedUpShown_ = {};
    }
    // The undo item took the shot back: its collected balls are lost and nothing more leaves.
    void TakeBack() {
        extraBallCount_ = 0;
        launchedCount_ = ballCount_;
        End();
    }
    // The turn's end: the collected balls join the ball count; the ball bonus ends unless its
    // animation still shows.
    void EndTurn(bool bonusShowing) {
        ballCount_ += extraBallCount_;
        extraBallCount_ = 0;
        if (!bonusShowing) bonusBalls_ = 0;
    }

private:
    explicit GameShotState(int ballCount) : ballCount_(ballCount) {}
    static size_t Index(SpeedUp speedUp) { return static_cast<size_t>(speedUp); }

    bool playActive_ = false;
    int ballCount_ = 50;
    int bonusBalls_ = 0;
    int launchedCount_ = 0;
    int extraBallCount_ = 0;
    int shotIntervalCounter_ = 0;  // frames since the last launch
    float shotTime_ = 0.f;
    float timeScale_ = 1.f;
    std::array<bool, 2> speedUpShown_{};
    std::vector<int> warpList_;
};

// Score, combo, stars and the game's outcome. Only the named changes below write it.
class GameScoreState {
public:
    int Score() const { return score_; }
    int ScoreAtShot() const { return scoreAtShot_; }
    int Combo() const { return combo_; }
    int StarBaseScore() const { return starBaseScore_; }
    int GameOutcome() const { return gameOutcome_; }  // 1 won, 0 lost, 2 drawn; -1 while the game runs
    int EarnedStars() const { return earnedStars_; }  // the stars a won stage got
    bool ReviewAsked() const { return reviewAsked_; }
    const std::vector<int>& ResultNumbers() const { return resultNumbers_; }  // handed to the result popup

    void SetStarBaseScore(int score) { starBaseScore_ = score; }
    // A shot starts: the combo restarts and the undo item can take the score back to here.
    void BeginShot() {
        combo_ = 0;
        scoreAtShot_ = score_;
    }
    // A block broke in play: the next step of the shot's combo; its gain.
    int AddBreak() {
        combo_ += 1;
        const int gain = scoring::BreakScore(combo_);
        score_ += gain;
        return gain;
    }
    // The undo item took the shot back.
    void UndoShot() {
        combo_ = 0;
        score_ = scoreAtShot_;
    }
    void EndTurn() { combo_ = 0; }
    // A classic game scores the rows generated so far.
    void SetClassicScore(int rowsGenerated) { score_ = rowsGenerated; }
    // The HUD's gauge follows the score only when it changed since it was last shown.
    bool ScoreChangedSinceShown() const { return score_ != lastShownScore_; }
    void MarkScoreShown() { lastShownScore_ = score_; }
    void AwardStars(int stars) { earnedStars_ = stars; }
    void RecordOutcome(GameResult result, std::vector<int> resultNumbers) {
        gameOutcome_ = result;
        resultNumbers_ = std::move(resultNumbers);
    }
    void MarkReviewAsked() { reviewAsked_ = true; }

    // The game has ended (its end, a way out, or a stage that cannot be played): nothing opens,
    // scores or ends it any more.
    bool HasEnded() const { return ended_; }
    void EndPlay() { ended_ = true; }

private:
    int score_ = 0;
    int scoreAtShot_ = 0;
    int lastShownScore_ = 0;
    int combo_ = 0;
    int starBaseScore_ = 0;
    int gameOutcome_ = -1;
    int earnedStars_ = 0;
    bool reviewAsked_ = false;
    std::vector<int> resultNumbers_;
    bool ended_ = false;
};

// What the items and the continue offer have used and left.
// Changed by GameScene_Items, _Aiming (the undo snapshot), _Actions (turn end) and _Popups (continue).
struct GameItemState {
    int itemBalls = 0;          // added for the coming shot by the extra-balls item
    BoardCodes undoSnapshot{};  // the board at the start of the running shot
    int continuesUsed = 0;
    int freeDropsLeft = 1;  // versus
};

// A versus match: the opponent, both block counts, the match clock and the ghost records.
// Changed by GameScene_Setup (the match text, map and ghost) and _Versus (the match's run).
struct GameVersusState {
    std::string matchText;
    std::vector<std::string> versusTexts;  // the match text split at "|"
    int opponentBallSkin = -1;
    int versusBlockTotal = 0;  // ordinary blocks in the map
    int opponentRemainingBlockCount = 0;
    float remainingVersusTime = 150.f;
    float versusReportTick = 1.f;  // match time after which the next versus report is due
    bool opponentEnded = false;    // the versus opponent's message ended the match
    bool liveOpponent = false;     // a live opponent at the start, not a recorded one
    MatchEnd ended = MatchEnd::Running;
    bool awaitingVerdict = false;  // a live match ended here; the host's verdict decides it
    float verdictWaited = 0.f;     // seconds since this side finished
    std::optional<double> lastSteadySeconds;  // the steady clock at the last step of a live match
    std::vector<int> opponentGhostList;  // recorded opponent counts still to replay
    std::vector<int> ownGhostRecord;     // own remaining-block count once per second
};

// Aiming: the angle, where the volley leaves from and where its first ball landed.
// Changed by GameScene_Aiming, _GuideLine, _Refresh (landing), _Items (undo) and _Setup.
struct GameAimState {
    float aimAngle = 0.f;  // radians; 0 points right, pi/2 up
    engine::Vec2 launchPoint;
    engine::Vec2 nextLaunchPoint;  // where the first ball of the running shot landed
    bool aiming = false;           // a finger aims; the guide line is traced
};

// Where the game stands between the start countdown and the end.
// Changed by GameScene_Flight (start, ready, play time), _Aiming (the hint) and _Setup.
struct GamePhaseState {
    bool started = false;  // the start countdown has ended
    bool hint = false;     // the first-stage finger hint is up
    bool ready = false;    // no shot runs and the effect layer is empty
    float playTime = 0.f;  // real seconds since the start countdown ended
};

// What OnPause froze, so that OnResume resumes exactly that. The scene itself and the nodes
// above it are held without a reference: holding them would keep a scene torn down while
// paused alive for ever. They outlive every other node of the scene, so the plain pointers
// stay valid while the scene can resume.
struct GamePauseState {
    std::vector<engine::RefPtr<engine::Node>> pausedActionTargets;
    std::vector<engine::Node*> pausedOwnActionTargets;
    // OnPause froze something that OnResume has not resumed yet.
    bool Holds() const {
        return !pausedActionTargets.empty() || !pausedOwnActionTargets.empty() || !pausedSchedulerTargets.empty();
    }
    std::set<void*> pausedSchedulerTargets;
};
