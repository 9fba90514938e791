/*
 * Turns each draw call into a record that owns copies of the vertices and indices, so it stays
 * usable after the caller's arrays are gone.
 */
#include "engine/render/RecordingRenderer.h"

namespace engine {

void RecordingRenderer::beginFrame(const Color4B&) {
    calls_.clear();
    clips_.clear();
}

void RecordingRenderer::drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                                      const int* indices, int indexCount, BlendMode blend) {
    DrawCall call;
    call.texture = texture;
    call.vertices.assign(vertices, vertices + vertexCount);
    call.indices.assign(indices, indices + indexCount);
    call.blend = blend;
    call.hasClip = !clips_.empty();
    if (call.hasClip) call.clip = clips_.back();
    calls_.push_back(std::move(call));
}

void RecordingRenderer::pushClipRect(const Rect& worldRect) {
    // Stores the running intersection, so the top entry alone is the effective clip and a pop
    // restores the outer one.
    clips_.push_back(clips_.empty() ? worldRect : clips_.back().intersection(worldRect));
}

void RecordingRenderer::popClipRect() {
    if (!clips_.empty()) clips_.pop_back();
}

}  // namespace engine
