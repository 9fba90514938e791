#pragma once
// Pictures the demo scene draws, made in memory so the demo runs without any asset files.

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace tandrelle {

// A rounded rectangle filled with one colour, with smooth edges.
engine::RefPtr<engine::Texture> makeRoundedRectTexture(int width, int height, int radius, const engine::Color4B& fill);
// A white disc with smooth edges; sprites tint it.
engine::RefPtr<engine::Texture> makeDiscTexture(int diameter);
// A white glow: opaque in the middle, fading to nothing at the rim.
engine::RefPtr<engine::Texture> makeGlowTexture(int diameter);

}  // namespace tandrelle
