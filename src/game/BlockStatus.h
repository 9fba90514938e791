#pragma once
// The state of one block on the board, kept as the user data of the block's physics body.
// Created with the block and released with it.

#include <cstdint>

#include "game/BlockKind.h"
#include "game/BoardAdvance.h"

struct BlockStatus {
    board::Cell cell;  // the block's origin cell; for multi-cell kinds its lower-left cell
    BlockKind kind = BlockKind::None;
    int32_t hp = 0;
    // Damage recorded since the last resolution; the resolution subtracts it from hp.
    int32_t pendingDamage = 0;
    // A ball touched this damage-line, add-ball or spread block during the shot.
    bool used = false;
    // Ball contacts with an item block since the last resolution: a damage line's strength.
    int32_t triggerValue = 0;
};
