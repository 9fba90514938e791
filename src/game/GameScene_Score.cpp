// Score: the star base score a stage's stars are measured against.

#include <algorithm>
#include <set>

#include "core/MetaInfo.h"
#include "game/GameScene.h"

namespace {

constexpr int kBreakScoreUnit = 10;
constexpr int kQueueRowBase = 100;  // queued entries count as rows above every board row

bool IsBreakableKind(BlockKind kind) { return IsKindBetween(kind, BlockKind::Normal, BlockKind::Bomb33); }

// What breaking this many blocks in one shot scores: 10, 20, 30, ... in turn.
int GroupScore(int breaks) { return breaks * (breaks + 1) / 2 * kBreakScoreUnit; }

}  // namespace

// The score of a good game: a first shot that breaks a share of the board's breakable blocks,
// then shots that each break about ScoreLineInter rows' worth of what is left. When that share
// is below one block a shot breaks one, so the grouping always ends.
int GameScene::GetStarScore() const {
    std::set<int> rows;
    int onBoard = 0;
    for (const BlockStatus* block : GetBlockStatusList()) {
        if (!IsBreakableKind(block->kind)) continue;
        ++onBoard;
        rows.insert(static_cast<int>(block->cell.y));
    }
    int queued = 0;
    for (const auto& queue : stage_.columnQueues) {
        for (size_t j = 0; j < queue.size(); ++j) {
            if (!IsBreakableKind(KindOfCode(queue[j]))) continue;
            ++queued;
            rows.insert(kQueueRowBase + static_cast<int>(j));
        }
    }

    const int firstGroup = static_cast<int>(onBoard * meta_->ScoreFirstRate);
    int left = onBoard + queued - firstGroup;
    int score = GroupScore(firstGroup);
    if (left <= 0) return score;
    const float step = meta_->ScoreLineInter * (static_cast<float>(left) / static_cast<float>(rows.size()));
    while (left > 0) {
        const int group = left < step ? left : std::max(1, static_cast<int>(step));
        score += GroupScore(group);
        left -= group;
    }
    return score;
}
