/*
 * Answers questions about a block kind given as a plain number: whether it exists, how it behaves,
 * how large it is and what it mirrors to. Most tests compare against ranges of BlockKind values,
 * so they depend on the numeric order of those constants, and inserting or renumbering a kind can
 * change several answers at once.
 */
#include "tools/assetgen/data/maps/BlockKinds.h"

namespace assetgen {

bool isKnownKind(int kind) {
    return (kind >= BlockKind::None && kind <= BlockKind::Wide17) ||
           (kind >= BlockKind::BombWidth && kind <= BlockKind::Bomb33) ||
           (kind >= BlockKind::DamageWidth && kind <= BlockKind::Warp02) || isHardKind(kind) || isRotatingKind(kind);
}

bool countsForClear(int kind) { return isKnownKind(kind) && kind >= 1 && kind <= 199; }

// The two Rotation1 kinds are named explicitly, so they break by damage whether or not they count
// for the clear.
bool breaksByDamage(int kind) {
    return countsForClear(kind) || kind == BlockKind::Rotation1Triangle || kind == BlockKind::Rotation1Normal;
}

// The same range appears in isKnownKind; the two have to change together.
bool isItemKind(int kind) { return kind >= BlockKind::DamageWidth && kind <= BlockKind::Warp02; }

bool isHardKind(int kind) { return kind >= BlockKind::HardNormal && kind <= BlockKind::HardTriangle4; }

bool isRotatingKind(int kind) {
    switch (kind) {
        case BlockKind::Rotation1Triangle:
        case BlockKind::Rotation1Normal:
        case BlockKind::Rotation2Triangle:
        case BlockKind::Rotation2Normal:
        case BlockKind::Rotation2TriangleCw:
        case BlockKind::Rotation2NormalCw:
            return true;
        default:
            return false;
    }
}

bool isFixedKind(int kind) { return isHardKind(kind) || isRotatingKind(kind); }

int blockWidth(int kind) {
    if (kind == BlockKind::Big22) return 2;
    // Width is derived from the kind's number, so each following kind is one column wider.
    if (kind >= BlockKind::Wide12 && kind <= BlockKind::Wide17) return kind - 7;
    return 1;
}

int blockHeight(int kind) { return kind == BlockKind::Big22 ? 2 : 1; }

int hitPointFactor(int kind) {
    if (kind == BlockKind::NormalDouble) return 2;
    if (kind == BlockKind::Big22) return 8;
    // Two per column, so a width of 5 gives 10. Big22 follows the same rate, 8 for its four cells.
    if (kind >= BlockKind::Wide12 && kind <= BlockKind::Wide17) return 2 * blockWidth(kind);
    return 1;
}

// Swaps 1 with 2 and 3 with 4, so mirroring twice restores the kind. Other kinds, the rotating
// ones included, come back unchanged.
int mirroredKind(int kind) {
    switch (kind) {
        case BlockKind::Triangle1:
            return BlockKind::Triangle2;
        case BlockKind::Triangle2:
            return BlockKind::Triangle1;
        case BlockKind::Triangle3:
            return BlockKind::Triangle4;
        case BlockKind::Triangle4:
            return BlockKind::Triangle3;
        case BlockKind::HardTriangle1:
            return BlockKind::HardTriangle2;
        case BlockKind::HardTriangle2:
            return BlockKind::HardTriangle1;
        case BlockKind::HardTriangle3:
            return BlockKind::HardTriangle4;
        case BlockKind::HardTriangle4:
            return BlockKind::HardTriangle3;
        default:
            return kind;
    }
}

}  // namespace assetgen
