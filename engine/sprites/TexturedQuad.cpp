/*
 * Cuts pieces out of textured quads and turns a list of quads into one indexed triangle draw.
 * part() moves positions and texture coordinates by the same fractions, so a piece shows the same
 * texels it showed in the whole. drawQuads() transforms the corners itself and submits the whole
 * list in a single call, which is why the quads share a texture, colour and blend mode.
 */
#include "engine/sprites/TexturedQuad.h"

#include <vector>

namespace engine {
namespace {

float lerp(float from, float to, float t) { return from + (to - from) * t; }

}  // namespace

TexturedQuad TexturedQuad::part(float fromX, float fromY, float toX, float toY) const {
    TexturedQuad out;
    // Fractions 0.25 to 0.75 of a quad spanning x 10 to 50 and u 0 to 1 give x 20 to 40 and u 0.25
    // to 0.75.
    float x0 = lerp(rect.getMinX(), rect.getMaxX(), fromX);
    float x1 = lerp(rect.getMinX(), rect.getMaxX(), toX);
    float y0 = lerp(rect.getMinY(), rect.getMaxY(), fromY);
    float y1 = lerp(rect.getMinY(), rect.getMaxY(), toY);
    out.rect = Rect(x0, y0, x1 - x0, y1 - y0);
    out.uLeft = lerp(uLeft, uRight, fromX);
    out.uRight = lerp(uLeft, uRight, toX);
    out.vBottom = lerp(vBottom, vTop, fromY);
    out.vTop = lerp(vBottom, vTop, toY);
    return out;
}

void drawQuads(Renderer& renderer, const Texture* texture, const TexturedQuad* quads, int count,
               const AffineTransform& toWorld, const Color4B& color, BlendMode blend) {
    if (count <= 0) return;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(static_cast<size_t>(count) * 4);
    indices.reserve(static_cast<size_t>(count) * 6);
    for (int i = 0; i < count; ++i) {
        const TexturedQuad& q = quads[i];
        int first = static_cast<int>(vertices.size());
        // Counter-clockwise from the bottom-left corner.
        vertices.push_back({toWorld.apply({q.rect.getMinX(), q.rect.getMinY()}), color, {q.uLeft, q.vBottom}});
        vertices.push_back({toWorld.apply({q.rect.getMaxX(), q.rect.getMinY()}), color, {q.uRight, q.vBottom}});
        vertices.push_back({toWorld.apply({q.rect.getMaxX(), q.rect.getMaxY()}), color, {q.uRight, q.vTop}});
        vertices.push_back({toWorld.apply({q.rect.getMinX(), q.rect.getMaxY()}), color, {q.uLeft, q.vTop}});
        // Indices count from the start of the shared vertex list, so the second quad has corners 4
        // to 7 and triangles 4, 5, 6 and 4, 6, 7.
        for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    }
    renderer.drawTriangles(texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()), blend);
}

}  // namespace engine
