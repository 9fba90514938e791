/*
 * Draws the part of a sprite that a percentage uncovers. The percentage, midpoint and change rate
 * give a visible fraction of the sprite's box; draw cuts that piece out of the sprite's own quad
 * and stretches it to this node's content size. The sprite serves only as a source of picture,
 * colour and blend mode: its own position, rotation and scale play no part.
 */
#include "engine/sprites/ProgressTimer.h"

#include <algorithm>

namespace engine {
namespace {

// The shown interval on one axis: its length follows the percentage as far as the rate says,
// it is centred on the midpoint and then pushed back inside [0, 1].
void visibleInterval(float midpoint, float rate, float fill, float& from, float& to) {
    // Rate 1 gives the fill itself, rate 0 the whole axis, and rate 0.5 with fill 0.5 gives 0.75.
    float length = (1.f - rate) + rate * fill;
    from = midpoint - length * 0.5f;
    to = midpoint + length * 0.5f;
    // Shifts the interval without changing its length: midpoint 0 and length 0.25 give
    // -0.125..0.125, which becomes 0..0.25.
    if (from < 0.f) {
        to -= from;
        from = 0.f;
    }
    if (to > 1.f) {
        from -= to - 1.f;
        to = 1.f;
    }
    // The length is at most 1 for rates and fills within 0..1, so this only removes a tiny
    // negative left by rounding.
    from = std::max(from, 0.f);
}

Color4B multiplyColor(const Color4B& l, const Color4B& r) {
    return {multiplyChannel(l.r, r.r), multiplyChannel(l.g, r.g), multiplyChannel(l.b, r.b),
            multiplyChannel(l.a, r.a)};
}

}  // namespace

RefPtr<ProgressTimer> ProgressTimer::create(Sprite* sprite) {
    RefPtr<ProgressTimer> timer = makeRef<ProgressTimer>();
    timer->setSprite(sprite);
    return timer;
}

ProgressTimer::ProgressTimer() { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    // The size is taken once, here. If the sprite is resized later, draw stretches it to the size
    // stored now.
    setContentSize(sprite_ ? sprite_->getContentSize() : Size::ZERO);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    midpoint_ = {std::clamp(midpoint.x, 0.f, 1.f), std::clamp(midpoint.y, 0.f, 1.f)};
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    barChangeRate_ = {std::clamp(rate.x, 0.f, 1.f), std::clamp(rate.y, 0.f, 1.f)};
}

void ProgressTimer::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.f, 100.f); }

Rect ProgressTimer::getVisibleFraction() const {
    float fill = percentage_ / 100.f;
    float x0, x1, y0, y1;
    visibleInterval(midpoint_.x, barChangeRate_.x, fill, x0, x1);
    visibleInterval(midpoint_.y, barChangeRate_.y, fill, y0, y1);
    return {x0, y0, x1 - x0, y1 - y0};
}

void ProgressTimer::draw(Renderer& renderer, const DrawContext& context) {
    if (!sprite_) return;
    std::optional<TexturedQuad> quad = sprite_->getQuad();
    const Size& spriteSize = sprite_->getContentSize();
    if (!quad || quad->rect.size.width <= 0.f || quad->rect.size.height <= 0.f) return;

    // The shown part of the sprite's box, cut out of the quad the sprite would draw.
    Rect fraction = getVisibleFraction();
    // The fraction refers to the sprite's whole box, while its quad may cover only a part of it,
    // so the two are intersected; an early percentage may uncover nothing yet.
    Rect shown = Rect(fraction.getMinX() * spriteSize.width, fraction.getMinY() * spriteSize.height,
                      fraction.size.width * spriteSize.width, fraction.size.height * spriteSize.height)
                     .intersection(quad->rect);
    if (shown.size.width <= 0.f || shown.size.height <= 0.f) return;
    const Rect& q = quad->rect;
    // The cut is given as fractions of the quad: for a quad from x 10 to 50, a cut from 10 to 30
    // becomes 0 to 0.5.
    TexturedQuad part = quad->part((shown.getMinX() - q.getMinX()) / q.size.width,
                                   (shown.getMinY() - q.getMinY()) / q.size.height,
                                   (shown.getMaxX() - q.getMinX()) / q.size.width,
                                   (shown.getMaxY() - q.getMinY()) / q.size.height);

    // The sprite is drawn in this node's space, stretched to its content size.
    const Size& size = getContentSize();
    AffineTransform toWorld = context.toWorld;
    if (spriteSize.width > 0.f && spriteSize.height > 0.f)
        toWorld = toWorld * AffineTransform::scaling(size.width / spriteSize.width, size.height / spriteSize.height);
    // The sprite's own draw is not called, so its colour and opacity have to be multiplied in
    // here.
    Color4B color = multiplyColor(context.color, Color4B(sprite_->getColor(), sprite_->getOpacity()));
    drawQuads(renderer, sprite_->getTexture(), &part, 1, toWorld, color, sprite_->getBlendMode());
}

}  // namespace engine
