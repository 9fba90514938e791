/*
 * Reads a GameScene into state-dump entries. describePlayScene writes the plain values and the
 * board, then passes the same dump to describeResult and, in Multi mode, to describeVersus; each
 * of these fills a nested StateDump and attaches it under one key. A negative gameOutcome stands
 * for a match still running in both.
 */
#include "app/PlaySceneDump.h"

#include <algorithm>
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
    // The switch has no default label, so a compiler can warn when a new mode lacks a case; a
    // value outside the enumerators ends here.
    return "unknown";
}

std::vector<std::vector<int>> boardCodes(const GameScene& scene) {
    std::vector<std::vector<int>> rows(kBoardRows, std::vector<int>(kBoardColumns, 0));
    for (int row = 0; row < kBoardRows; ++row) {
        for (int column = 0; column < kBoardColumns; ++column) {
            // The scene is asked for (column, row) while the result is indexed [row][column]. A
            // null status leaves the cell at its initial 0.
            const BlockStatus* block =
                GameScene::GetBlockStatus(scene.GetBlock({static_cast<float>(column), static_cast<float>(row)}));
            // An hp below zero is coded as 0.
            if (block) rows[row][column] = BlockCode(block->kind, std::max(block->hp, 0));
        }
    }
    return rows;
}

void describeResult(const GameScene& scene, StateDump& dump) {
    const GameCounters& counters = scene.GetCounters();
    if (counters.gameOutcome < 0) {
        dump.setNull("result");
        return;
    }
    StateDump result;
    result.set("outcome", int64_t(counters.gameOutcome));
    // Other modes get no "stars" key at all, rather than a zero.
    if (scene.GetStageState().mode == GameMode::Stage) result.set("stars", int64_t(counters.earnedStars));
    result.set("numbers", scene.GetLists().resultNumbers);
    dump.set("result", result);
}

// Own and opponent blocks still to break, the match clock, and the outcome once the match is over.
void describeVersus(const GameScene& scene, StateDump& dump) {
    const GameCounters& counters = scene.GetCounters();
    StateDump match;
    match.set("blocks", int64_t(counters.versusBlockTotal));
    match.set("ownRemaining", int64_t(counters.remainingBlockCount));
    match.set("opponentRemaining", int64_t(counters.opponentRemainingBlockCount));
    match.set("remainingTime", double(scene.GetFlightState().remainingVersusTime));
    if (counters.gameOutcome < 0)
        match.setNull("outcome");
    else
        match.set("outcome", int64_t(counters.gameOutcome));
    dump.set("versus", match);
}

}  // namespace

void describePlayScene(const GameScene& scene, StateDump& dump) {
    const GameCounters& counters = scene.GetCounters();
    dump.set("mode", modeName(scene.GetStageState().mode));
    // The casts pick the integer overload of set: a plain int converts equally well to int64_t,
    // bool and double, which would be ambiguous.
    dump.set("stage", int64_t(scene.GetStageState().stageNumber));
    dump.set("score", int64_t(counters.score));
    dump.set("ballCount", int64_t(counters.ballCount));
    dump.set("gold", int64_t(MainManager::GetInstance()->GetGold()));
    dump.set("board", boardCodes(scene));
    describeResult(scene, dump);
    if (scene.GetStageState().mode == GameMode::Multi) describeVersus(scene, dump);
}

}  // namespace tandrelle
