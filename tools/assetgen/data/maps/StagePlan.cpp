#include "tools/assetgen/data/maps/StagePlan.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/data/maps/BlockKinds.h"
#include "tools/assetgen/SeededRandom.h"
#include "tools/assetgen/data/maps/HardBlockLayouts.h"

namespace assetgen {
namespace {

using enum ::BlockKind;

constexpr uint64_t kPlanSeed = 0x5354414745504C4Eull;

// One family at a time: triangles, bombs, damage lines, add-ball, spread, warps, wide and big
// blocks (with the double-strength block among them); hard blocks come through the hard-block
// layouts from stage 101; then regenerating and rotating blocks.
const std::vector<KindUnlock> unlocks = {
    {1, Normal},
    {3, Triangle1}, {3, Triangle2}, {3, Triangle3}, {3, Triangle4},
    {6, BombWidth}, {8, BombHeight}, {10, Bomb33}, {12, BombCross},
    {15, DamageWidth}, {17, DamageHeight}, {19, DamageCross},
    {22, AddBall1}, {25, AddBall2}, {28, AddBall3},
    {31, Spread},
    {35, Warp01}, {35, Warp02},
    {39, Wide12}, {42, Wide13}, {45, Big22}, {48, Wide14}, {55, NormalDouble}, {65, Wide15}, {75, Wide16}, {85, Wide17},
    {111, Regen},
    {121, Rotation1Normal}, {124, Rotation1Triangle}, {131, Rotation2Normal}, {134, Rotation2Triangle},
    {141, Rotation2NormalCw}, {144, Rotation2TriangleCw},
};

// The families of special blocks, each placed as a group. A warp pair is planned as one
// Warp01 entry; the builder adds its exit.
struct Family {
    std::vector<BlockKind> kinds;
    double chance;          // of appearing on a stage once unlocked
    int rowsPerExtraBlock;  // one more block of the family per this many content rows
};

const std::vector<Family>& specialFamilies() {
    static const std::vector<Family> families = {
        {{BombWidth, BombHeight, Bomb33, BombCross}, 0.55, 5},
        {{DamageWidth, DamageHeight, DamageCross}, 0.45, 6},
        {{AddBall1, AddBall2, AddBall3}, 0.7, 4},
        {{Spread}, 0.3, 12},
        {{Warp01}, 0.3, 100},
        {{Wide12, Wide13, Big22, Wide14, Wide15, Wide16, Wide17}, 0.5, 3},
        {{Rotation1Normal, Rotation1Triangle, Rotation2Normal, Rotation2Triangle, Rotation2NormalCw, Rotation2TriangleCw},
         0.35, 8},
    };
    return families;
}

int unlockStage(BlockKind kind) {
    for (const KindUnlock& unlock : unlocks)
        if (unlock.kind == kind) return unlock.stage;
    return kStageCount + 1;
}

bool unlocked(BlockKind kind, int stage) { return unlockStage(kind) <= stage; }

std::vector<BlockKind> unlockedMembers(const Family& family, int stage) {
    std::vector<BlockKind> members;
    for (BlockKind kind : family.kinds)
        if (unlocked(kind, stage)) members.push_back(kind);
    return members;
}

BlockKind introducedSpecial(int stage) {
    for (const Family& family : specialFamilies())
        for (BlockKind kind : family.kinds)
            if (unlockStage(kind) == stage) return kind;
    return None;
}

bool isVersusStage(int stage) { return stage >= kFirstVersusStage && stage <= kLastVersusStage; }

// 0 for the first stage rising to about 1 for the last, with a ten-stage wave; introductions
// are eased so the new block can be learnt.
double difficulty(int stage, bool introduction) {
    if (stage == 1) return 0.0;
    const double progress = std::log(static_cast<double>(stage)) / std::log(static_cast<double>(kStageCount));
    const double wave = ((stage - 1) % 10) / 9.0;
    const double amplitude = 0.1 + 0.15 * progress;
    return std::clamp(0.06 + 0.62 * progress + amplitude * wave - (introduction ? 0.15 : 0.0), 0.0, 1.0);
}

bool introducesAnyKind(int stage) {
    return std::any_of(unlocks.begin(), unlocks.end(), [stage](const KindUnlock& u) { return u.stage == stage; });
}

// Normal blocks with a sprinkling of the other single-cell kinds; a kind is common on the
// stage that introduces it.
std::vector<KindWeight> fillerKinds(int stage) {
    const auto weight = [stage](BlockKind kind, int usual) { return unlockStage(kind) == stage ? 4 * usual : usual; };
    std::vector<KindWeight> kinds = {{Normal, 80}};
    if (unlocked(Triangle1, stage))
        for (BlockKind triangle : {Triangle1, Triangle2, Triangle3, Triangle4})
            kinds.push_back({triangle, weight(triangle, 5)});
    if (unlocked(NormalDouble, stage)) kinds.push_back({NormalDouble, weight(NormalDouble, 8)});
    if (unlocked(Regen, stage)) kinds.push_back({Regen, weight(Regen, 4)});
    return kinds;
}

void addSpecials(StagePlan& plan, int stage, SeededRandom& random) {
    const BlockKind introduced = introducedSpecial(stage);
    for (const Family& family : specialFamilies()) {
        const std::vector<BlockKind> members = unlockedMembers(family, stage);
        if (members.empty()) continue;
        const bool featured = std::find(members.begin(), members.end(), introduced) != members.end();
        if (featured) {
            // The newcomer appears a few times on its own stage (a warp as one pair).
            const int count = introduced == Warp01 ? 1 : IsRotatingKind(introduced) ? 2 : 3;
            plan.specialKinds.insert(plan.specialKinds.end(), count, introduced);
            continue;
        }
        if (introduced != None || !random.chance(family.chance)) continue;
        const int count = random.range(1, 1 + plan.contentRows / family.rowsPerExtraBlock);
        for (int i = 0; i < count; ++i)
            plan.specialKinds.push_back(members[random.range(0, static_cast<int>(members.size()) - 1)]);
    }
}

// A kind whose number lies between first's and last's (both included).
BlockKind kindInRange(SeededRandom& random, BlockKind first, BlockKind last) {
    return static_cast<BlockKind>(random.range(KindNumber(first), KindNumber(last)));
}

int chooseHardLayout(int stage, SeededRandom& random) {
    if (stage < kFirstHardBlockStage) return 0;
    if (stage == kFirstHardBlockStage) return 1;
    if (!random.chance(0.4)) return 0;
    const int end = stage < kFirstHardTriangleStage ? squareLayoutEnd() : static_cast<int>(hardBlockLayouts().size());
    return random.range(1, end - 1);
}

}  // namespace

const std::vector<KindUnlock>& kindUnlocks() { return unlocks; }

StagePlan planStage(int stage) {
    SeededRandom random(kPlanSeed ^ (static_cast<uint64_t>(stage) * 0x9E3779B97F4A7C15ull));
    const bool introduction = introducesAnyKind(stage) || stage == kFirstHardBlockStage;
    const double d = difficulty(stage, introduction);
    const double progress = std::log(static_cast<double>(stage)) / std::log(static_cast<double>(kStageCount));
    const double wave = ((stage - 1) % 10) / 9.0;

    StagePlan plan;
    plan.ballCount = 5 + static_cast<int>(1.6 * std::pow(static_cast<double>(stage), 0.55));
    plan.contentRows = std::clamp(static_cast<int>(std::lround(3 + 11 * progress + 4 * wave)), 3, 18);
    plan.emptyBottomRows = stage <= 10 ? 5 : stage <= 100 ? 4 : 3;
    plan.minBlocksPerRow = 2 + static_cast<int>(std::lround(3 * d));
    plan.maxBlocksPerRow = std::clamp(4 + static_cast<int>(std::lround(6 * d)), plan.minBlocksPerRow + 1, 11);
    plan.gapRowChance = stage < 5 ? 0.0 : 0.1;
    plan.rowLoad = 1.0 + 3.8 * d;
    if (isVersusStage(stage)) {
        // Both players race through the same board for a fixed time: a full, countable board.
        plan.contentRows = std::clamp(plan.contentRows, 10, 14);
        plan.minBlocksPerRow = std::max(plan.minBlocksPerRow, 4);
        plan.gapRowChance = 0.0;
    }
    plan.mirrored = stage == 1 || random.chance(0.4);
    plan.hardBlockIndex = chooseHardLayout(stage, random);
    plan.fillerKinds = fillerKinds(stage);
    addSpecials(plan, stage, random);
    return plan;
}

StagePlan planHundredBallMap(int number) {
    SeededRandom random(kPlanSeed ^ 0x48554E44ull ^ (static_cast<uint64_t>(number) * 0xD1B54A32D192ED03ull));
    StagePlan plan;
    plan.ballCount = 100;
    plan.contentRows = 11;
    plan.emptyBottomRows = 2;
    plan.minBlocksPerRow = 8;
    plan.maxBlocksPerRow = 11;
    plan.rowLoad = 0.8 + 0.06 * number;
    plan.mirrored = number % 2 == 1;
    plan.fillerKinds = {{Normal, 70},   {Triangle1, 6}, {Triangle2, 6},
                        {Triangle3, 6}, {Triangle4, 6}, {NormalDouble, 6}};
    // One huge shot: plenty of bombs and lasers for chain reactions, and no add-ball blocks,
    // which would only pay out after the shot.
    const int bombs = 3 + number / 4;
    for (int i = 0; i < bombs; ++i) plan.specialKinds.push_back(kindInRange(random, BombWidth, Bomb33));
    const int lines = 2 + number / 8;
    for (int i = 0; i < lines; ++i) plan.specialKinds.push_back(kindInRange(random, DamageWidth, DamageCross));
    plan.specialKinds.push_back(Spread);
    const int wides = random.range(2, 4);
    for (int i = 0; i < wides; ++i) plan.specialKinds.push_back(kindInRange(random, Big22, Wide14));
    if (number >= 10 && random.chance(0.5)) plan.specialKinds.push_back(Warp01);
    return plan;
}

}  // namespace assetgen
