#pragma once
// The play scene's state, grouped by meaning. Construction gives the initial values below;
// GameScene::SetStage resets them for the game it prepares.

#include <array>
#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "game/GameMode.h"

inline constexpr int kBoardColumns = 13;
inline constexpr int kBoardRows = 15;  // rows 0 to 13 are visible; row 14 is where blocks enter

// One block code per cell, indexed [column][row].
using BoardCodes = std::array<std::array<int32_t, kBoardRows>, kBoardColumns>;
// Per column the codes still to enter the board; the front entry enters next.
using ColumnQueues = std::array<std::deque<int32_t>, kBoardColumns>;

struct GameStageState {
    GameMode mode = GameMode::Stage;
    int stageNumber = 0;
    std::string matchText;                 // versus only
    std::vector<std::string> versusTexts;  // the match text split at "|"
    int opponentBallSkin = -1;
    ColumnQueues columnQueues;
    BoardCodes undoSnapshot{};  // the board at the start of the running shot
};

struct GameCounters {
    int versusBlockTotal = 0;  // ordinary blocks in the map
    int remainingBlockCount = 0;
    int opponentRemainingBlockCount = 0;
    int ballCount = 50;    // balls per shot
    int itemBalls = 0;     // added for the coming shot by the extra-balls item
    int bonusBalls = 0;    // added by the ball bonus
    int launchedCount = 0;  // balls launched in the running shot
    int extraBallCount = 0;  // collected from add-ball blocks this turn
    int score = 0;
    int scoreAtShot = 0;
    int lastShownScore = 0;
    int combo = 0;
    int starBaseScore = 0;
    int gameOutcome = -1;  // set by the game end: 1 won, 0 lost, 2 drawn; -1 while the game runs
    int earnedStars = 0;   // the stars a won stage got
    int maxNormalHp = 0;
    int continuesUsed = 0;
    int freeDropsLeft = 1;  // versus
};

struct GameAimState {
    float aimAngle = 0.f;  // radians; 0 points right, pi/2 up
    engine::Vec2 launchPoint;
    engine::Vec2 nextLaunchPoint;  // where the first ball of the running shot landed
};

struct GameFlightState {
    int shotIntervalCounter = 0;  // frames since the last launch
    float shotTime = 0.f;         // real seconds since the shot started
    float playTime = 0.f;         // real seconds since the start countdown ended
    float timeScale = 1.f;        // 1 to 3, the speed-up of a long shot
    float remainingVersusTime = 150.f;
    float versusReportTick = 1.f;  // match time after which the next versus report is due
};

struct GameFlags {
    bool started = false;   // the start countdown has ended
    bool hint = false;      // the first-stage finger hint is up
    bool ready = false;     // no shot runs and the effect layer is empty
    bool playActive = false;  // a shot runs
    bool aiming = false;      // a finger aims; the guide line is traced
    bool speed2Shown = false;
    bool speed3Shown = false;
    bool resultShown = false;  // the game has ended
    bool reviewAsked = false;
    bool opponentEnded = false;  // the versus opponent's message ended the match
    bool mapUnplayable = false;  // the stage's map is missing or damaged
};

struct GameLists {
    std::vector<engine::Vec2> damagedCells;  // cells whose blocks carry pending damage or need a refresh
    std::vector<int> warpList;               // ids of balls to process
    std::vector<int> opponentGhostList;      // recorded opponent counts still to replay
    std::vector<int> ownGhostRecord;         // own remaining-block count once per second
    std::vector<int> resultNumbers;          // what the game end hands to the result popup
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
