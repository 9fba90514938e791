#pragma once
// The physics world's scale: design units per Box2D metre, everywhere in the game.

namespace engine {

inline constexpr float PTM_RATIO = 32.f;

}  // namespace engine
