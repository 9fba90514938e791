// Score and outcome: the star base score a stage's stars are measured against and the clear test
// (decided by game/Board.h and game/Scoring.h), and the game end that stores stars, best scores,
// versus wins and the ghost file, grants the reward points and hands the result to the result
// popup.

#include "audio/AudioManager.h"
#include "common/MyUtil.h"
#include "bridge/NetworkManager.h"
#include "core/MainManager.h"
#include "core/MetaInfo.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "game/GameScene.h"
#include "game/GameSceneNumbers.h"
#include "game/Scoring.h"
#include "game/VersusRules.h"
#include "persistence/FileManager.h"

namespace {

constexpr const char* kLogTag = "GameScene";

// Indices into MetaInfo::rewardPointRules.
enum RewardPointRule { kPointsPerStar = 0, kFirstStageBonus, kFirstClearBonus, kClassicDivisor, kHundredDivisor };

int RewardRule(const MetaInfo& meta, RewardPointRule rule) {
    return rule < static_cast<int>(meta.rewardPointRules.size()) ? meta.rewardPointRules[rule] : 0;
}

using scoring::PointsForScore;

}  // namespace

int GameScene::GetStarScore() const {
    return scoring::StarBaseScore(GetBoard().CountBreakable(stage_.Queues()), meta_->ScoreFirstRate,
                                  meta_->ScoreLineInter);
}

bool GameScene::CheckGameClear() const { return board::IsCleared(GetBoard(), stage_.Queues(), stage_.Mode()); }

bool GameScene::ReachesStar(int star) const {
    return scoring::ReachesStar(score_.Score(), score_.StarBaseScore(), meta_->starRates, star);
}

int GameScene::GetEarnedStars() const {
    return scoring::EarnedStars(score_.Score(), score_.StarBaseScore(), meta_->starRates);
}

int GameScene::GetVersusStatus() const {
    return versus::StatusValue(main_->GetUser()->ballIndex, stage_.RemainingBlockCount());
}

void GameScene::EndGame(GameResult result) {
    if (score_.HasEnded()) return;
    score_.EndPlay();
    engine::Director::getInstance()->getScheduler()->setTimeScale(1.f);

    NetworkManager* host = NetworkManager::GetInstance();
    if (stage_.Mode() == GameMode::Multi && !versus_.OpponentEnded()) host->SendGameRemainBlock(GetVersusStatus());
    audio_->stopBackgroundMusic();
    host->SendHideBarAd();

    const int points = StoreGameRecords(result);
    const int oldPoints = main_->GetRewardPresentScore();
    main_->AddRewardPresentScore(points);
    engine::Log::debug(kLogTag, "game end: result %d, score %d, stars %d, reward points %d", static_cast<int>(result),
                       score_.Score(), score_.EarnedStars(), points);

    OnPause();
    score_.RecordOutcome(result, GetResultNumbers(result, oldPoints, MyUtil::SaturatingAdd(oldPoints, points)));
    OpenResultPopup(score_.ResultNumbers());
}

int GameScene::StoreGameRecords(GameResult result) {
    switch (stage_.Mode()) {
        case GameMode::Stage: return result == kWon ? StoreStageStars() : 0;
        case GameMode::Classic:
            // Keeps the higher of the two; a new best goes to the leaderboard at once, as no
            // reward save may follow to report it (signed in or not).
            if (main_->SetScore(kClassicBestSlot, score_.Score())) main_->CheckLeaderboard();
            return PointsForScore(score_.Score(), RewardRule(*meta_, kClassicDivisor));
        case GameMode::HundredBall: return PointsForScore(score_.Score(), RewardRule(*meta_, kHundredDivisor));
        case GameMode::Multi: StoreVersusRecords(result); return 0;
    }
    return 0;
}

// The first clear of a stage earns a bonus, the very first stage a second one.
int GameScene::StoreStageStars() {
    const int stageIndex = stage_.StageNumber() - 1;
    score_.AwardStars(GetEarnedStars());
    int points = 0;
    if (main_->GetStar(stageIndex) == 0) {
        points += RewardRule(*meta_, kFirstClearBonus);
        if (stage_.StageNumber() == 1) points += RewardRule(*meta_, kFirstStageBonus);
    }
    main_->SetStar(stageIndex, score_.EarnedStars());
    return points + score_.EarnedStars() * RewardRule(*meta_, kPointsPerStar);
}

// A game the opponent's message ended keeps the old ghost file: its record stops short.
void GameScene::StoreVersusRecords(GameResult result) {
    if (result == kWon) main_->AddScore(kVersusWinsSlot, 1);
    if (versus_.OpponentEnded()) return;
    versus_.FinishOwnRecord(result == kWon, meta_->versusTime);
    FileManager::GetInstance()->WriteGhostFile(stage_.StageNumber(), versus_.OwnGhostRecord());
}

std::vector<int> GameScene::GetResultNumbers(GameResult result, int oldPoints, int newPoints) const {
    switch (stage_.Mode()) {
        case GameMode::Stage: {
            const int lastStage = stage_.StageNumber() == main_->GetStageSize() ? 1 : 0;
            return {result, lastStage, stage_.StageNumber(), score_.EarnedStars(), oldPoints, newPoints};
        }
        case GameMode::Multi: {
            const int total = versus_.VersusBlockTotal();
            return {result, total - stage_.RemainingBlockCount(), total - versus_.OpponentRemainingBlockCount(), total};
        }
        case GameMode::Classic:
        case GameMode::HundredBall: return {score_.Score(), oldPoints, newPoints};
    }
    return {};
}
