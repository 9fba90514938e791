#pragma once
// What the render visitor asks of a drawing backend. Nodes describe themselves as textured or
// solid triangles in world (design) coordinates; the backend maps design space to its target.

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

class Texture;

enum class BlendMode { NORMAL, ADDITIVE };

struct Vertex {
    Vec2 position;   // world design coordinates
    Color4B color;   // tint and opacity, multiplied with the texture
    Vec2 texCoord;   // normalised texture coordinates, (0,0) top-left of the texture
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Starts and ends one frame; clear fills the target with a colour.
    virtual void beginFrame(const Color4B& clearColor) = 0;
    virtual void endFrame() = 0;

    // Triangles in groups of three indices. A null texture draws solid colour.
    virtual void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount, BlendMode blend) = 0;
    // Rectangle clipping in world design coordinates; nested clips intersect.
    virtual void pushClipRect(const Rect& worldRect) = 0;
    virtual void popClipRect() = 0;
};

}  // namespace engine
