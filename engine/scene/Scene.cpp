/*
 * Builds scenes and layers at the size of the director's window, and draws a coloured layer as one
 * quad in world space.
 */
#include "engine/scene/Scene.h"

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

RefPtr<Scene> Scene::create() { return makeRef<Scene>(); }

Scene::Scene() {
    // With an 800 by 600 window the anchor lies at (400, 300). Position (0, 0) then puts the
    // unscaled corner at the parent's origin, while scaling and rotation work about the centre.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
}

RefPtr<Layer> Layer::create() { return makeRef<Layer>(); }

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
}

RefPtr<LayerColor> LayerColor::create(const Color4B& color) {
    return makeRef<LayerColor>(color, Director::getInstance()->getWinSize());
}

RefPtr<LayerColor> LayerColor::create(const Color4B& color, float width, float height) {
    return makeRef<LayerColor>(color, Size(width, height));
}

LayerColor::LayerColor(const Color4B& color, const Size& size) {
    setColor(color.rgb());
    setOpacity(color.a);
    // The Layer constructor has already set the window size, which this replaces.
    setContentSize(size);
}

void LayerColor::draw(Renderer& renderer, const DrawContext& context) {
    const Size& s = getContentSize();
    Vertex v[4];
    Vec2 corners[4] = {{0.f, 0.f}, {s.width, 0.f}, {s.width, s.height}, {0.f, s.height}};
    for (int i = 0; i < 4; ++i) v[i] = {context.toWorld.apply(corners[i]), context.color, {0.f, 0.f}};
    // Corners run bottom-left, bottom-right, top-right, top-left, so the two triangles share the
    // diagonal from 0 to 2.
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    renderer.drawTriangles(nullptr, v, 4, indices, 6, BlendMode::NORMAL);
}

}  // namespace engine
