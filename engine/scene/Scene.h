#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of a screen's tree; fills the design area.
class Scene : public Node {
public:
    static RefPtr<Scene> create();
    Scene();
};

// A full-screen container; positions place its bottom-left corner.
class Layer : public Node {
public:
    static RefPtr<Layer> create();
    Layer();
};

// A layer filled with one colour (dimming layers, backgrounds).
class LayerColor : public Layer {
public:
    static RefPtr<LayerColor> create(const Color4B& color);
    static RefPtr<LayerColor> create(const Color4B& color, float width, float height);
    LayerColor(const Color4B& color, const Size& size);

    void draw(Renderer& renderer, const DrawContext& context) override;
};

}  // namespace engine
