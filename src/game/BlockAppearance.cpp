#include "game/BlockAppearance.h"

#include <algorithm>

namespace {

constexpr int kFirstColorStep = 1;
constexpr int kLastColorStep = 9;

bool IsColouredKind(BlockKind kind) {
    return kind == BlockKind::Normal || kind == BlockKind::NormalDouble ||
           IsKindBetween(kind, BlockKind::Triangle1, BlockKind::Wide17);
}

bool IsRightTriangle(BlockKind kind) { return IsKindBetween(kind, BlockKind::Triangle1, BlockKind::Triangle4); }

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
engine::Vec2 TriangleLabelOffset(BlockKind kind, const engine::Size& size) {
    const float w = size.width;
    const float h = size.height;
    switch (kind) {
        case BlockKind::Triangle1: return {-w / 4.f + 4.f, -h / 4.f};
        case BlockKind::Triangle2: return {w / 4.f - 9.f, -h / 4.f};
        case BlockKind::Triangle3: return {w / 4.f - 9.f, h / 4.f};
        default: return {-w / 4.f + 4.f, h / 4.f};
    }
}

}  // namespace

int BlockColorStep(BlockKind kind, int hp, int maxNormalHp, int lowHpColorLimit) {
    if (hp <= lowHpColorLimit || maxNormalHp <= 0) return kFirstColorStep;
    const int mapHp = hp / MultiCellHpFactor(kind);
    return std::clamp(mapHp * kLastColorStep / maxNormalHp + 1, kFirstColorStep, kLastColorStep);
}

std::string BlockFrameName(const std::string& listedName, BlockKind kind, int hp, int maxNormalHp,
                           int lowHpColorLimit) {
    std::string name = listedName;
    if (IsColouredKind(kind)) {
        name += '_';
        name += std::to_string(BlockColorStep(kind, hp, maxNormalHp, lowHpColorLimit));
    }
    name += ".webp";
    return name;
}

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
    if (IsRightTriangle(kind)) return {"fonts/num_block1.fnt", centre + TriangleLabelOffset(kind, blockSize)};
    if (IsRotatingKind(kind)) return {"fonts/num_block1.fnt", centre};
    if (kind == BlockKind::Big22 || IsWideKind(kind)) return {"fonts/num_block3.fnt", centre};
    return {"fonts/num_block2.fnt", centre};
}

engine::Size BlockContentSize(BlockKind kind, const engine::Size& cellSize) {
    if (kind == BlockKind::Big22) return {2.f * cellSize.width, 2.f * cellSize.height};
    if (IsWideKind(kind)) return {WideCellCount(kind) * cellSize.width, cellSize.height};
    return cellSize;
}
