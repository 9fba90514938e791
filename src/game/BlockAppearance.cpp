/*
 * Turns a block's kind and hit points into what its sprite needs: frame file name, looping effect,
 * hit-point label and content size. The kind's row of facts decides nearly everything; hit points
 * matter only for the coloured kinds, whose colour step becomes part of the file name. Nothing
 * here keeps state, so when a coloured block's hit points change, its frame name has to be worked
 * out again.
 */
#include "game/BlockAppearance.h"

#include <algorithm>

namespace {

constexpr int kFirstColorStep = 1;
constexpr int kLastColorStep = 9;

const BlockLoopingEffect kBombWidthEffect{"spine/boomblock_effect.json", "spine/boomblock_effect.atlas",
                                          {"bombwidth_effect"}};
const BlockLoopingEffect kBombHeightEffect{"spine/boomblock_effect.json", "spine/boomblock_effect.atlas",
                                           {"bombheight_effect"}};
const BlockLoopingEffect kBombCrossEffect{"spine/boomblock_effect.json", "spine/boomblock_effect.atlas",
                                          {"bombwidth_effect", "bombheight_effect"}};
const BlockLoopingEffect kBomb33Effect{"spine/boomblock_effect.json", "spine/boomblock_effect.atlas",
                                       {"bomb33_effect"}};
const BlockLoopingEffect kWarpInEffect{"spine/warp.json", "spine/warp.atlas", {"warp_in"}};
const BlockLoopingEffect kWarpOutEffect{"spine/warp.json", "spine/warp.atlas", {"warp_out"}};

// The triangles' labels sit towards the filled corner.
engine::Vec2 TriangleLabelOffset(CellCorner rightAngle, const engine::Size& size) {
    const float w = size.width;
    const float h = size.height;
    switch (rightAngle) {
        case CellCorner::LowerLeft: return {-w / 4.f + 4.f, -h / 4.f};
        case CellCorner::LowerRight: return {w / 4.f - 9.f, -h / 4.f};
        case CellCorner::UpperRight: return {w / 4.f - 9.f, h / 4.f};
        // Only the upper-left corner ends up here, since the one caller passes just right-triangle
        // kinds.
        default: return {-w / 4.f + 4.f, h / 4.f};
    }
}

}  // namespace

int BlockColorStep(BlockKind kind, int hp, int maxNormalHp, int lowHpColorLimit) {
    // The limit is compared with the hit points before the multi-cell factor is divided out. The
    // second test also keeps a maximum of 0, a board without coloured blocks, from reaching the
    // division below.
    if (hp <= lowHpColorLimit || maxNormalHp <= 0) return kFirstColorStep;
    const int mapHp = hp / MultiCellHpFactor(kind);
    // A Wide12 with 40 hit points counts as 10; against a maximum of 20 that gives 10 * 9 / 20 + 1
    // = 5. The maximum itself would give 10, hence the clamp.
    return std::clamp(mapHp * kLastColorStep / maxNormalHp + 1, kFirstColorStep, kLastColorStep);
}

std::string ColouredBlockFrameName(const std::string& listedName, int step, int colorType) {
    return listedName + (colorType == 2 ? "_s2_" : "_") + std::to_string(step) + ".webp";
}

std::string BlockFrameName(const std::string& listedName, BlockKind kind, int hp, int maxNormalHp, int lowHpColorLimit,
                           int colorType) {
    if (!IsColouredKind(kind)) return listedName + ".webp";
    return ColouredBlockFrameName(listedName, BlockColorStep(kind, hp, maxNormalHp, lowHpColorLimit), colorType);
}

// The result points at a constant that lives as long as the program, so callers must not free it.
const BlockLoopingEffect* LoopingEffectOf(BlockKind kind) {
    switch (kind) {
        case BlockKind::BombWidth: return &kBombWidthEffect;
        case BlockKind::BombHeight: return &kBombHeightEffect;
        case BlockKind::BombCross: return &kBombCrossEffect;
        case BlockKind::Bomb33: return &kBomb33Effect;
        case BlockKind::Warp01: return &kWarpInEffect;
        case BlockKind::Warp02: return &kWarpOutEffect;
        default: return nullptr;
    }
}

HpLabelStyle HpLabelStyleOf(BlockKind kind, const engine::Size& blockSize) {
    const engine::Vec2 centre(blockSize.width / 2.f, blockSize.height / 2.f);
    const BlockKindFacts& facts = FactsOf(kind);
    // Hard triangles belong to another family, so they fall through to the centred label at the
    // end.
    if (facts.family == BlockFamily::Plain && facts.shape == BlockShape::RightTriangle)
        return {"fonts/num_block1.fnt", centre + TriangleLabelOffset(facts.rightAngle, blockSize)};
    if (facts.family == BlockFamily::Rotating) return {"fonts/num_block1.fnt", centre};
    if (facts.width * facts.height > 1) return {"fonts/num_block3.fnt", centre};
    return {"fonts/num_block2.fnt", centre};
}

engine::Size BlockContentSize(BlockKind kind, const engine::Size& cellSize) {
    const BlockKindFacts& facts = FactsOf(kind);
    return {static_cast<float>(facts.width) * cellSize.width, static_cast<float>(facts.height) * cellSize.height};
}
