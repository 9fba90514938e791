// Stars, scores, the pacing of review prompts and full-screen advertisements, the play-time
// treasure box, reward presents and the game-service reports built from them.

#include <algorithm>

#include "bridge/HostRequestId.h"
#include "bridge/NetworkManager.h"
#include "common/MyUtil.h"
#include "core/GameClock.h"
#include "core/MainManager.h"
#include "core/MainManagerSupport.h"
#include "core/MetaInfo.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kOwnStorePackage = "com.vantorel.ricobolt4";

constexpr int kScoreClassicBest = 0;
constexpr int kScoreVersusWins = 1;

}  // namespace

// ---- Stars ----

void MainManager::SetStar(int index, int stars) {
    if (!IsIndexOf(index, static_cast<size_t>(GetStageSize()))) {
        engine::Log::debug(kMainManagerLogTag, "SetStar: no stage index %d", index);
        return;
    }
    std::vector<int32_t>& starList = user_->starList;
    if (static_cast<int>(starList.size()) <= index) starList.resize(index + 1, 0);
    if (starList[index] < stars) starList[index] = stars;
    WriteUserInfo(false, false, true);
}

int MainManager::GetStar(int index) const {
    return IsIndexOf(index, user_->starList.size()) ? user_->starList[index] : 0;
}

int MainManager::GetTotalStar() const {
    int total = 0;
    for (int stars : user_->starList) {
        if (stars < 0) break;
        total = MyUtil::SaturatingAdd(total, stars);
    }
    return total;
}

int MainManager::GetStageClearIndex() const {
    int cleared = 0;
    for (int stars : user_->starList) {
        if (stars < 1) break;
        ++cleared;
    }
    return cleared - 1;
}

int MainManager::GetStageSize() {
    stageSize_ = MetaInfo::GetInstance()->StageCount;
    return stageSize_;
}

// ---- Scores ----

bool MainManager::SetScore(int slot, int value) {
    if (!IsIndexOf(slot, user_->score.size())) {
        engine::Log::debug(kMainManagerLogTag, "SetScore: no score slot %d", slot);
        return false;
    }
    if (user_->score[slot] >= value) return false;
    user_->score[slot] = value;
    Save();
    return true;
}

bool MainManager::AddScore(int slot, int value) { return SetScore(slot, MyUtil::SaturatingAdd(GetScore(slot), value)); }

int MainManager::GetScore(int slot) const { return IsIndexOf(slot, user_->score.size()) ? user_->score[slot] : 0; }

// ---- Reviews and advertisements ----

void MainManager::AddAccessCount(int count) {
    user_->stageAccessCount = MyUtil::SaturatingAdd(user_->stageAccessCount, count);
}

bool MainManager::CanReview() const {
    const MetaInfo* meta = MetaInfo::GetInstance();
    const int reviewCount = user_->reviewCount;
    return reviewCount < meta->reviewPromptMax && IsIndexOf(reviewCount, meta->reviewPromptAt.size()) &&
           user_->stageAccessCount >= meta->reviewPromptAt[reviewCount];
}

// An accepted prompt uses up both prompts: the player is not asked again.
void MainManager::SetReview(bool accepted) {
    adsCounter_ = 0;
    if (!CanReview()) return;
    user_->stageAccessCount = 0;
    user_->reviewCount = MyUtil::SaturatingAdd(user_->reviewCount, 1);
    if (accepted) {
        user_->reviewCount = MyUtil::SaturatingAdd(user_->reviewCount, 1);
        NetworkManager::GetInstance()->SendReview(kOwnStorePackage);
    }
    Save();
}

void MainManager::AddAdsCount(int kind) {
    const std::vector<int>& steps = MetaInfo::GetInstance()->adsPointSteps;
    if (IsIndexOf(kind, steps.size())) adsCounter_ += steps[kind];
}

// Full-screen advertisements start only once both review prompts are used up.
bool MainManager::CanAds() const {
    const MetaInfo* meta = MetaInfo::GetInstance();
    return user_->reviewCount >= static_cast<int>(meta->reviewPromptAt.size()) && adsCounter_ >= meta->adsPointLimit;
}

void MainManager::SetAds() {
    adsCounter_ = 0;
    engine::Log::debug(kMainManagerLogTag, "AdsPlay");
    NetworkManager::GetInstance()->SendFullAd();
}

void MainManager::SetRewardAds(bool value, int which) {
    if (which == 0)
        rewardAdAllowed_ = value;
    else if (which == 1)
        rewardAdLoaded_ = value;
}

bool MainManager::GetReadyRewardAds() const { return rewardAdAllowed_ && rewardAdLoaded_; }

// ---- Treasure box ----

// Both times are Unix seconds from 1970 on (the save's check and the clock see to that), so their
// difference cannot overflow where a sum with a time from a file near the 64-bit limit would.
bool MainManager::GetCanGetTresureBox() const {
    return GameClock::NowUnixSeconds() - user_->lastAccessEventTime > MetaInfo::GetInstance()->treasureBoxInterval;
}

int64_t MainManager::GetTresureBoxSecondsLeft() const {
    const int64_t opensAt = user_->lastAccessEventTime + MetaInfo::GetInstance()->treasureBoxInterval + 1;
    return std::max<int64_t>(opensAt - GameClock::NowUnixSeconds(), 0);
}

bool MainManager::GetTresureBox() {
    if (!GetCanGetTresureBox()) return false;
    user_->lastAccessEventTime = GameClock::NowUnixSeconds();
    user_->gold = MyUtil::SaturatingAdd(user_->gold, MetaInfo::GetInstance()->treasureBoxRubies);
    Save();
    return true;
}

// ---- Reward presents ----

// One present for every multiple of presentScoreStep that the new points reach, in ascending
// order; the k-th multiple grants row (k - 1) of the present table, cycling. The points kept
// never reach a full cycle of the table, so a stored value beyond it (a damaged save) is first
// brought back into the cycle; the sums are counted in 64 bits, and whole cycles of the table are
// granted at once, so even the largest points end at once.
void MainManager::AddRewardPresentScore(int points) {
    if (points < 0) {
        engine::Log::debug(kMainManagerLogTag, "AddRewardPresentScore(%d): negative points ignored", points);
        return;
    }
    const MetaInfo* meta = MetaInfo::GetInstance();
    const int64_t step = meta->presentScoreStep;
    const int64_t rows = static_cast<int64_t>(meta->presentRewards.size());
    const int64_t cycle = step * rows;
    const int64_t oldScore = std::max<int64_t>(user_->rewardScore, 0) % cycle;
    const int64_t newScore = oldScore + points;
    const int64_t firstMultiple = oldScore / step + 1;
    const int64_t lastMultiple = newScore / step;
    const int64_t wholeCycles = std::max<int64_t>(lastMultiple - firstMultiple + 1, 0) / rows;
    for (int64_t row = 0; row < rows && wholeCycles > 0; ++row) GrantPresentRow(static_cast<int>(row), wholeCycles);
    for (int64_t multiple = firstMultiple + wholeCycles * rows; multiple <= lastMultiple; ++multiple)
        AddRewardPresent(static_cast<int>((multiple - 1) % rows));
    user_->rewardScore = static_cast<int32_t>(newScore % cycle);
    WriteUserInfo(true, true, true);
}

void MainManager::AddRewardPresent(int row) { GrantPresentRow(row, 1); }

void MainManager::GrantPresentRow(int row, int64_t times) {
    const std::vector<std::vector<int>>& presents = MetaInfo::GetInstance()->presentRewards;
    if (!IsIndexOf(row, presents.size())) {
        engine::Log::debug(kMainManagerLogTag, "AddRewardPresent: no present row %d", row);
        return;
    }
    const std::vector<int>& present = presents[row];
    if (present.empty()) return;
    const auto total = [times](int amount) {
        return static_cast<int32_t>(std::clamp<int64_t>(amount * times, INT32_MIN, INT32_MAX));
    };
    AddGold(total(present[0]));
    for (size_t column = 1; column < present.size() && column - 1 < user_->itemList.size(); ++column)
        user_->itemList[column - 1] = MyUtil::SaturatingAdd(user_->itemList[column - 1], total(present[column]));
}

int MainManager::GetRewardPresentScore() const { return user_->rewardScore; }

// ---- Game-service reports ----

const std::vector<MainManager::StarAchievement>& MainManager::StarAchievements() {
    static const std::vector<StarAchievement> achievements = {
        {ACHIEVEMENT_STAR_10, 10},     {ACHIEVEMENT_STAR_100, 100},   {ACHIEVEMENT_STAR_500, 500},
        {ACHIEVEMENT_STAR_1000, 1000}, {ACHIEVEMENT_STAR_1500, 1500},
    };
    return achievements;
}

// Every achievement whose threshold the total reaches is reported again at every check.
void MainManager::CheckAchievement() const {
    const int totalStars = GetTotalStar();
    for (const StarAchievement& star : StarAchievements())
        if (totalStars >= star.minimumStars) NetworkManager::GetInstance()->SendAchievementRecode(star.achievement, 0);
}

void MainManager::CheckLeaderboard() const {
    NetworkManager* host = NetworkManager::GetInstance();
    host->SendLeaderboardRecode(LEADERBOARD_TOTAL_STAR, GetTotalStar());
    host->SendLeaderboardRecode(LEADERBOARD_CLASSIC_SCORE, GetScore(kScoreClassicBest));
    host->SendLeaderboardRecode(LEADERBOARD_VERSUS_WIN, GetScore(kScoreVersusWins));
}
