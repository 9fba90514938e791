#pragma once
// The drawing primitive of sprites, nine-slice sprites and progress bars: rectangles in a node's
// space with the texture coordinates at their edges, drawn as two triangles each.

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Renderer.h"

namespace engine {

struct TexturedQuad {
    Rect rect;             // node space, y up
    float uLeft = 0.f;     // normalised texture x at the left edge
    float uRight = 0.f;    // ... at the right edge
    float vBottom = 0.f;   // normalised texture y at the bottom edge (0 is the texture's top row)
    float vTop = 0.f;      // ... at the top edge

    // The part of this quad between fractions (0 = left / bottom, 1 = right / top), with the
    // texture coordinates that belong to it.
    TexturedQuad part(float fromX, float fromY, float toX, float toY) const;
};

// Draws the quads with one texture (null: solid colour), one world transform and one colour.
void drawQuads(Renderer& renderer, const Texture* texture, const TexturedQuad* quads, int count,
               const AffineTransform& toWorld, const Color4B& color, BlendMode blend);

}  // namespace engine
