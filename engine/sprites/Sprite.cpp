/*
 * Shows a sprite frame, or a plain coloured rectangle when a texture rectangle is set without a
 * texture. Every way of giving the sprite a picture goes through setSpriteFrame, which also clears
 * the solid state and adopts the frame's original size. Nothing is cached for drawing: getQuad
 * works out the geometry from the current frame, content size and flips at each draw.
 */
#include "engine/sprites/Sprite.h"

#include <utility>

#include "engine/render/TextureCache.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace engine {

RefPtr<Sprite> Sprite::create() { return makeRef<Sprite>(); }

RefPtr<Sprite> Sprite::create(const std::string& imageFile) {
    RefPtr<Texture> texture = TextureCache::getInstance()->getTexture(imageFile);
    return createWithTexture(texture);
}

RefPtr<Sprite> Sprite::createWithTexture(Texture* texture) {
    RefPtr<Sprite> sprite = create();
    if (texture) sprite->setTexture(texture);
    return sprite;
}

RefPtr<Sprite> Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    RefPtr<Sprite> sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

RefPtr<Sprite> Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

Sprite::Sprite() { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    frame_ = frame;
    // Cleared for a null frame too, so a former solid rectangle then draws nothing.
    solidRectangle_ = false;
    if (frame_) setContentSize(frame_->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

void Sprite::setTexture(Texture* texture) {
    setSpriteFrame(texture ? SpriteFrame::createWithTexture(texture).get() : nullptr);
}

void Sprite::setTextureRect(const Rect& rect) {
    if (Texture* texture = getTexture()) {
        // The rectangle is measured in the whole texture, not within the frame shown so far. The
        // new frame takes its own reference to the texture before the old frame is let go.
        setSpriteFrame(SpriteFrame::create(texture, rect));
        return;
    }
    solidRectangle_ = true;
    setContentSize(rect.size);
}

std::optional<TexturedQuad> Sprite::getQuad() const {
    const Size& size = getContentSize();
    if (solidRectangle_) return TexturedQuad{Rect(Vec2::ZERO, size)};
    if (!frame_ || !frame_->getTexture() || frame_->getTexture()->empty()) return std::nullopt;

    const Rect& r = frame_->getRect();
    const Size& original = frame_->getOriginalSize();
    // The frame's rectangle inside its original picture, stretched to the content size.
    float sx = original.width > 0.f ? size.width / original.width : 0.f;
    float sy = original.height > 0.f ? size.height / original.height : 0.f;
    Vec2 offset = frame_->getOffset();
    // For an original width of 100, a rectangle 60 wide, an offset of 10 and a content width of
    // 200, sx is 2, so x is (20 + 10) * 2 = 60 and w is 120.
    float x = ((original.width - r.size.width) * 0.5f + offset.x) * sx;
    float y = ((original.height - r.size.height) * 0.5f + offset.y) * sy;
    float w = r.size.width * sx, h = r.size.height * sy;
    // A flip mirrors the place inside the content box as well as the picture: with x 60, w 120 and
    // a width of 200, x becomes 20. The texture edges are swapped further down.
    if (flippedX_) x = size.width - x - w;
    if (flippedY_) y = size.height - y - h;

    const Texture& texture = *frame_->getTexture();
    float tw = float(texture.getPixelsWide()), th = float(texture.getPixelsHigh());
    // Texture rows count downwards and node space upwards, so the rectangle's largest y gives the
    // bottom edge.
    TexturedQuad quad{Rect(x, y, w, h), r.getMinX() / tw, r.getMaxX() / tw, r.getMaxY() / th, r.getMinY() / th};
    if (flippedX_) std::swap(quad.uLeft, quad.uRight);
    if (flippedY_) std::swap(quad.vBottom, quad.vTop);
    return quad;
}

void Sprite::draw(Renderer& renderer, const DrawContext& context) {
    std::optional<TexturedQuad> quad = getQuad();
    if (!quad) return;
    drawQuads(renderer, solidRectangle_ ? nullptr : getTexture(), &*quad, 1, context.toWorld, context.color, blend_);
}

}  // namespace engine
