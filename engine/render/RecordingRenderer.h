#pragma once
// A renderer that draws nothing and remembers every call, for tests that check what a tree
// asks to draw.

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class RecordingRenderer : public Renderer {
public:
    struct DrawCall {
        const Texture* texture = nullptr;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        BlendMode blend = BlendMode::NORMAL;
        // The clip in effect (intersection of the pushed rectangles); hasClip false when none.
        bool hasClip = false;
        Rect clip;
    };

    void beginFrame(const Color4B& clearColor) override;
    void endFrame() override { ++framesEnded_; }
    void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, BlendMode blend) override;
    void pushClipRect(const Rect& worldRect) override;
    void popClipRect() override;

    const std::vector<DrawCall>& calls() const { return calls_; }
    void clear() { calls_.clear(); }
    // Clip rectangles still pushed (0 after a balanced visit).
    size_t clipDepth() const { return clips_.size(); }
    int framesEnded() const { return framesEnded_; }

private:
    std::vector<DrawCall> calls_;
    std::vector<Rect> clips_;
    int framesEnded_ = 0;
};

}  // namespace engine
