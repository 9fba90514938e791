#pragma once
// The play scene's state, grouped by concern, each group with the operations that keep it
// consistent. The stage, the shot, the score, the versus match, the aim and the items
// (GameStageState.h, GameShotState.h, GameScoreState.h, GameVersusState.h, GameAimState.h,
// GameItemState.h) keep their fields private: their named changes are their only writers. The other groups note the
// GameScene_<Concern>.cpp files that change them. Construction gives the initial values below; GameScene::SetStage
// resets them for the game it prepares.

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/GameMode.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "game/Board.h"
#include "game/GameAimState.h"
#include "game/GameItemState.h"
#include "game/GameScoreState.h"
#include "game/GameShotState.h"
#include "game/GameStageState.h"
#include "game/GameVersusState.h"
#include "game/VersusRules.h"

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
