#pragma once
// What a block looks like for its kind and hit points: the frame name with its colour step, the
// looping effect of the special blocks and the style of the hit-point label.

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "game/BlockKind.h"

// The colour step 1 to 9 of the coloured kinds: low hit points are always step 1, the rest climb
// with the map hit points (multi-cell blocks divided back) against the board's largest.
int BlockColorStep(BlockKind kind, int hp, int maxNormalHp, int lowHpColorLimit);

// The picture of a coloured kind at colour step 1..9: "block_normal_3.webp" in colour scheme 1,
// "block_normal_s2_3.webp" in scheme 2 (the palette for colour-blind players).
std::string ColouredBlockFrameName(const std::string& listedName, int step, int colorType);

// The listed frame name, with the colour step of `colorType`'s palette for the coloured kinds,
// plus ".webp".
std::string BlockFrameName(const std::string& listedName, BlockKind kind, int hp, int maxNormalHp,
                           int lowHpColorLimit, int colorType);

// A skeletal animation looping on a special block; one child per animation name.
struct BlockLoopingEffect {
    std::string file;
    std::string atlas;
    std::vector<std::string> animations;
};

// Null for the kinds without a looping effect.
const BlockLoopingEffect* LoopingEffectOf(BlockKind kind);

// The hit-point label's bitmap font and its place on a block of the given content size.
struct HpLabelStyle {
    std::string font;
    engine::Vec2 position;
};

HpLabelStyle HpLabelStyleOf(BlockKind kind, const engine::Size& blockSize);

// The block sprite's content size before it is first placed.
engine::Size BlockContentSize(BlockKind kind, const engine::Size& cellSize);
