/*
 * Writes a play scene into the state dump: describePlayScene sets the common members first, then
 * the result, and adds the versus part only in Multi mode. Both of those parts are filled as
 * separate StateDump objects and then nested under a single key. The relay name is the one value
 * taken from outside the scene and its managers, through a function pointer that has to be
 * installed before the dump is taken.
 */
#include "app/PlaySceneDump.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/StateDump.h"
#include "core/MainManager.h"
#include "engine/sprites/PhysicsSprite.h"
#include "game/GameScene.h"

namespace tandrelle {
namespace {

std::string modeName(GameMode mode) {
    switch (mode) {
        case GameMode::Stage: return "Stage";
        case GameMode::HundredBall: return "HundredBall";
        case GameMode::Classic: return "Classic";
        case GameMode::Multi: return "Multi";
    }
    // Reached only when the mode holds a value outside the four cases; the dump then still gets a
    // string.
    return "unknown";
}

// Each cell starts at 0 and keeps it when the scene has no block status there. Results are indexed
// row first, while GetBlock takes the column first. A negative hp is raised to 0 before it goes
// into the block code.
std::vector<std::vector<int>> boardCodes(const GameScene& scene) {
    std::vector<std::vector<int>> rows(kBoardRows, std::vector<int>(kBoardColumns, 0));
    for (int row = 0; row < kBoardRows; ++row) {
        for (int column = 0; column < kBoardColumns; ++column) {
            const BlockStatus* block = GameScene::GetBlockStatus(scene.GetBlock({column, row}));
            if (block) rows[row][column] = BlockCode(block->kind, std::max(block->hp, 0));
        }
    }
    return rows;
}

void describeResult(const GameScene& scene, StateDump& dump) {
    const GameScoreState& score = scene.GetScoreState();
    // A negative outcome means the game is still running, so the key is present but null.
    if (score.GameOutcome() < 0) {
        dump.setNull("result");
        return;
    }
    StateDump result;
    result.set("outcome", int64_t(score.GameOutcome()));
    if (scene.GetStageState().Mode() == GameMode::Stage) result.set("stars", int64_t(score.EarnedStars()));
    result.set("numbers", scene.GetScoreState().ResultNumbers());
    dump.set("result", result);
}

// Null until a source is installed. describeVersus asks it in every versus dump, but writes the
// answer only for a live opponent and a non-empty name; otherwise "relay" is null.
std::string (*liveMatchRelaySource)() = nullptr;

// Own and opponent blocks still to break, the match clock, and the outcome once the match is over.
void describeVersus(const GameScene& scene, StateDump& dump) {
    const GameVersusState& versus = scene.GetVersusState();
    const int gameOutcome = scene.GetScoreState().GameOutcome();
    StateDump match;
    match.set("blocks", int64_t(versus.VersusBlockTotal()));
    match.set("ownRemaining", int64_t(scene.GetStageState().RemainingBlockCount()));
    match.set("opponentRemaining", int64_t(versus.OpponentRemainingBlockCount()));
    match.set("remainingTime", double(scene.GetVersusState().RemainingVersusTime()));
    match.set("opponent", std::string(versus.LiveOpponent() ? "live" : "recorded"));
    // Which relay of a fleet held the match, so scripted runs can check the assignment.
    if (const std::string relay = liveMatchRelaySource ? liveMatchRelaySource() : "";
        versus.LiveOpponent() && !relay.empty())
        match.set("relay", relay);
    else
        match.setNull("relay");
    if (gameOutcome < 0)
        match.setNull("outcome");
    else
        match.set("outcome", int64_t(gameOutcome));
    // MatchEndName gives a null pointer when there is no ending to name, and the key is then
    // written as null.
    if (const char* ended = MatchEndName(versus.Ended()))
        match.set("ended", std::string(ended));
    else
        match.setNull("ended");
    dump.set("versus", match);
}

}  // namespace

void setLiveMatchRelaySource(std::string (*source)()) { liveMatchRelaySource = source; }

void describePlayScene(const GameScene& scene, StateDump& dump) {
    dump.set("mode", modeName(scene.GetStageState().Mode()));
    dump.set("stage", int64_t(scene.GetStageState().StageNumber()));
    dump.set("score", int64_t(scene.GetScoreState().Score()));
    dump.set("ballCount", int64_t(scene.GetShotState().BallCount()));
    dump.set("gold", int64_t(MainManager::GetInstance()->GetGold()));
    dump.set("continues", int64_t(scene.GetItemState().ContinuesUsed()));
    dump.set("board", boardCodes(scene));
    // The position of cell column 0, row 0, rounded to whole numbers, with halves going away from
    // zero: 12.5 becomes 13.
    const engine::Vec2 corner = GameScene::GetBlockPos({0, 0});
    dump.set("gridCorner",
             std::vector<int>{static_cast<int>(std::lround(corner.x)), static_cast<int>(std::lround(corner.y))});
    describeResult(scene, dump);
    if (scene.GetStageState().Mode() == GameMode::Multi) describeVersus(scene, dump);
}

}  // namespace tandrelle
