// Versus play: the match clock in real time, the own ghost record, the status reports once per
// second, the opponent played by the scene when no live one is there (its recorded counts, then
// the pace rule), the end by count or by time, and the match's host messages.

#include <cmath>

#include "bridge/HostMessage.h"
#include "bridge/NetworkManager.h"
#include "core/GameClock.h"
#include "core/GlobalTextList.h"
#include "core/MainManager.h"
#include "core/MetaInfo.h"
#include "core/SceneRouter.h"
#include "core/TextManager.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "game/GameScene.h"
#include "game/GameSceneNumbers.h"
#include "game/VersusRules.h"
#include "persistence/FileManager.h"

namespace {

constexpr const char* kLogTag = "GameScene";

NetworkManager* Network() { return NetworkManager::GetInstance(); }

void ToastVersusNotice() { Network()->SendToastMessage(TextManager::GetInstance()->GetText(TEXT_VERSUS_NOTICE)); }

}  // namespace

bool GameScene::IsVersusMapPlayable(int mapNumber) {
    if (mapNumber < versus::kFirstMap || mapNumber > versus::kLastMap) return false;
    return FileManager::GetInstance()->ReadMapFile(static_cast<int>(GameMode::Multi), mapNumber) != nullptr;
}

// dt comes scaled by the speed-up of a long shot: divided by the time scale it is real time, so
// the match lasts versusTime seconds whatever the balls do.
bool GameScene::RunVersusStep(float dt) {
    if (stage_.Mode() != GameMode::Multi) return false;
    RecordOwnGhost();
    const float seconds = VersusStepSeconds(dt);
    if (versus_.AwaitingVerdict()) WaitForVerdict(seconds);
    if (versus_.RemainingVersusTime() <= 0.f || versus_.AwaitingVerdict()) return false;

    if (versus_.RunClock(seconds, meta_->versusTime)) ReportToOpponent();
    EndMatchIfDecided();
    return true;
}

// The opponent's clock runs on whatever this side does: a live match follows real time, so a
// side whose frames stall (a slow machine, a window being dragged, a minimised window) ends on
// time with the other. Against a recorded opponent the frame time stands: a paused game pauses
// its match, and seeded runs replay the same.
float GameScene::VersusStepSeconds(float dt) {
    const std::optional<double> now = GameClock::SteadySeconds();
    return versus_.StepSeconds(now, !Network()->Versus().IsDisconnected(), dt / shot_.TimeScale());
}

void GameScene::RecordOwnGhost() {
    versus_.RecordOwnCount(phase_.PlayTime(), stage_.RemainingBlockCount(), meta_->versusTime);
}

void GameScene::ReportToOpponent() {
    Network()->SendGameRemainBlock(GetVersusStatus());
    if (Network()->Versus().IsDisconnected()) MoveSimulatedOpponent();
}

void GameScene::MoveSimulatedOpponent() {
    if (versus_.ReplayOpponentGhost()) return;
    const int limit = versus::PaceRuleLimit(stage_.RemainingBlockCount(), versus_.OpponentRemainingBlockCount(),
                                            meta_->fakeLeadDivisor, meta_->fakeCountDivisor);
    versus_.OpponentBreaks(engine::Random::intInRange(0, limit));
}

// The game end runs once: a second end in the same frame changes nothing. Each side of a live
// match ends on its own clock against a report up to a second old, so two sides that clear
// within the same second would both win: the host (the relay) hears both final statuses in one
// order and hands both sides the same verdict.
void GameScene::EndMatchIfDecided() {
    const int own = stage_.RemainingBlockCount();
    const int opponent = versus_.OpponentRemainingBlockCount();
    const bool countRanOut = own <= 0 || opponent <= 0;
    if (countRanOut) {
        stage_.SetRemainingBlockCount(std::max(own, 0));
        versus_.SetOpponentRemainingBlockCount(std::max(opponent, 0));
    }
    // A clock that lands on exactly 0 has run out too: the step stops counting there.
    if (!countRanOut && versus_.RemainingVersusTime() > 0.f) return;
    if (Network()->Versus().IsDisconnected()) return EndMatchOnCounts();
    versus_.AwaitVerdict();
    Network()->SendGameFinish(GetVersusStatus());
}

void GameScene::WaitForVerdict(float seconds) {
    if (!versus_.WaitForVerdict(seconds)) return;
    engine::Log::debug(kLogTag, "no verdict from the host after %.0f s: the match ends on this side's counts",
                       versus_.VerdictWaited());
    EndMatchOnCounts();
}

void GameScene::EndMatchOnCounts() {
    const int own = stage_.RemainingBlockCount(), opponent = versus_.OpponentRemainingBlockCount();
    versus_.Decide(versus::EndOfCounts(own, opponent));
    RunGameAction(GameAction::GameEnd, {versus::OutcomeOf(own, opponent)});
}

// The host's verdict stands over this side's view: its counts are the ones both sides show.
void GameScene::AcceptVerdict(int ownRemaining, int opponentRemaining) {
    if (score_.HasEnded()) return;
    stage_.SetRemainingBlockCount(std::max(ownRemaining, 0));
    versus_.SetOpponentRemainingBlockCount(std::max(opponentRemaining, 0));
    EndMatchOnCounts();
}

// ---- Host messages ----

void GameScene::ReceiveVersusMessage(signed char* message) {
    switch (HostMessage::KindOf(message)) {
        case HostMessageKind::MatchStart: {
            const int mapNumber = HostMessage::ReadMapNumber(message);
            const std::string text = HostMessage::ReadMatchText(message);
            runAction(engine::CallFunc::create([this, mapNumber, text] { StartRematch(mapNumber, text); }));
            break;
        }
        case HostMessageKind::OpponentStatus: {
            const int32_t status = HostMessage::ReadInt32(message);
            runAction(engine::CallFunc::create([this, status] { versus_.HearOpponentStatus(status); }));
            break;
        }
        case HostMessageKind::Verdict: {
            const int own = HostMessage::ReadInt32(message), opponent = HostMessage::ReadSecondInt32(message);
            runAction(engine::CallFunc::create([this, own, opponent] { AcceptVerdict(own, opponent); }));
            break;
        }
        case HostMessageKind::OpponentBack: runAction(engine::CallFunc::create([] { ToastVersusNotice(); })); break;
        case HostMessageKind::ConnectionLost:
            runAction(engine::CallFunc::create([this] { EndMatchByOpponent(kLost, MatchEnd::ConnectionLost); }));
            break;
        case HostMessageKind::OpponentLeft:
            runAction(engine::CallFunc::create([this] {
                EndMatchByOpponent(kWon, MatchEnd::OpponentLeft);
                ToastVersusNotice();
            }));
            break;
        default: break;
    }
}

void GameScene::EndMatchByOpponent(GameResult result, MatchEnd how) {
    if (score_.HasEnded()) return;  // the match is over already: its record stands
    versus_.EndByOpponent(how);
    RunGameAction(GameAction::GameEnd, {result});
}

// Only a finished match can be played again: a start that reaches a running match comes late
// from the host and would throw the game away. A map the game cannot set up is refused: the
// room is left and the player stays on the result.
void GameScene::StartRematch(int mapNumber, const std::string& matchText) {
    if (!score_.HasEnded()) {
        engine::Log::debug(kLogTag, "match start for map %d during a running match ignored", mapNumber);
        return;
    }
    if (!IsVersusMapPlayable(mapNumber)) {
        engine::Log::debug(kLogTag, "rematch on map %d refused: the game has no such map", mapNumber);
        Network()->SendGameExit();
        Network()->Versus().LeaveRoom();
        Network()->SendToastMessage(TextManager::GetInstance()->GetText(TEXT_NETWORK_CHECK));
        return;
    }
    const int lastSkin = static_cast<int>(meta_->ballSkins.size()) - 1;
    const int opponentSkin = engine::Random::intInRange(0, std::max(lastSkin, 0));
    engine::RefPtr<engine::Scene> next = createScene(GameMode::Multi, mapNumber, matchText, opponentSkin);
    if (next) engine::Director::getInstance()->replaceScene(next.get(), SceneRouter::kSceneFadeSeconds);
}
