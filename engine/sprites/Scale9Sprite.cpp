/*
 * Cuts a frame into three columns and three rows and draws the nine pieces in one call. The
 * factories all end in setSpriteFrame, which accepts only a frame with a non-empty texture, so
 * drawing can use the texture without checking it again. Drawing derives the border widths from
 * the cap insets, slices each axis separately and pairs node positions with texture fractions.
 */
#include "engine/sprites/Scale9Sprite.h"

#include "engine/render/TextureCache.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/sprites/TexturedQuad.h"

namespace engine {
namespace {

// Edges of the three slices along one axis, as node-space positions and as fractions of the
// frame. `lowCap` and `highCap` are the frame's fixed borders at the low and high end.
struct Slices {
    float position[4];
    float fraction[4];
};

// With a frame length of 30, caps of 10 and 10 and a node length of 100, positions are 0, 10, 90,
// 100 and fractions 0, 1/3, 2/3, 1. With a node length of 10, shrink is 0.5 and positions become
// 0, 5, 5, 10: the centre vanishes while the fractions stay the same.
Slices sliceAxis(float frameLength, float lowCap, float highCap, float nodeLength) {
    float caps = lowCap + highCap;
    float shrink = caps > nodeLength && caps > 0.f ? nodeLength / caps : 1.f;
    return {{0.f, lowCap * shrink, nodeLength - highCap * shrink, nodeLength},
            {0.f, lowCap / frameLength, 1.f - highCap / frameLength, 1.f}};
}

}  // namespace

RefPtr<Scale9Sprite> Scale9Sprite::create(const std::string& frameName, const Rect& capInsets) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName), capInsets);
}

RefPtr<Scale9Sprite> Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    RefPtr<Scale9Sprite> sprite = makeRef<Scale9Sprite>();
    sprite->setCapInsets(capInsets);
    sprite->setSpriteFrame(frame);
    return sprite;
}

RefPtr<Scale9Sprite> Scale9Sprite::createWithFile(const std::string& imageFile, const Rect& capInsets) {
    RefPtr<Texture> texture = TextureCache::getInstance()->getTexture(imageFile);
    // The temporary frame lives until the whole return expression is done, by which time the
    // sprite holds its own reference.
    return createWithSpriteFrame(texture ? SpriteFrame::createWithTexture(texture).get() : nullptr, capInsets);
}

Scale9Sprite::Scale9Sprite() { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    frame_ = frame && frame->getTexture() && !frame->getTexture()->empty() ? frame : nullptr;
    if (frame_) setContentSize(frame_->getRect().size);
}

Rect Scale9Sprite::getCapInsets() const {
    // Both sides must be positive. Insets with a width but no height fall back to thirds on both
    // axes, and without a frame the result is a zero rectangle.
    if (capInsets_.size.width > 0.f && capInsets_.size.height > 0.f) return capInsets_;
    Size size = frame_ ? frame_->getRect().size : Size::ZERO;
    return {size.width / 3.f, size.height / 3.f, size.width / 3.f, size.height / 3.f};
}

void Scale9Sprite::draw(Renderer& renderer, const DrawContext& context) {
    if (!frame_) return;
    const Rect& r = frame_->getRect();
    if (r.size.width <= 0.f || r.size.height <= 0.f) return;
    const Texture& texture = *frame_->getTexture();
    float tw = float(texture.getPixelsWide()), th = float(texture.getPixelsHigh());
    TexturedQuad whole{Rect(Vec2::ZERO, getContentSize()), r.getMinX() / tw, r.getMaxX() / tw, r.getMaxY() / th,
                       r.getMinY() / th};

    // Insets are measured from the frame's top-left; node space runs bottom-up.
    Rect centre = getCapInsets();
    Slices columns = sliceAxis(r.size.width, centre.getMinX(), r.size.width - centre.getMaxX(), getContentSize().width);
    // The low cap is the bottom border: for a frame 30 high with insets from y 5 to 20, the low
    // cap is 10 and the high cap 5.
    Slices rows = sliceAxis(r.size.height, r.size.height - centre.getMaxY(), centre.getMinY(), getContentSize().height);

    TexturedQuad quads[9];
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            TexturedQuad& q = quads[row * 3 + column];
            q = whole.part(columns.fraction[column], rows.fraction[row], columns.fraction[column + 1],
                           rows.fraction[row + 1]);
            // The fractions choose the texture area, but the slices' node positions are not
            // proportional to them, so the rectangle is set separately.
            q.rect = Rect(columns.position[column], rows.position[row],
                          columns.position[column + 1] - columns.position[column],
                          rows.position[row + 1] - rows.position[row]);
        }
    }
    drawQuads(renderer, &texture, quads, 9, context.toWorld, context.color, BlendMode::NORMAL);
}

}  // namespace engine
