/*
 * Builds frames that do not change after construction; the shorter factories fill in defaults and
 * end in the four-argument one.
 */
#include "engine/sprites/SpriteFrame.h"

namespace engine {

RefPtr<SpriteFrame> SpriteFrame::create(Texture* texture, const Rect& rect) {
    return create(texture, rect, Vec2::ZERO, rect.size);
}

RefPtr<SpriteFrame> SpriteFrame::create(Texture* texture, const Rect& rect, const Vec2& offset,
                                        const Size& originalSize) {
    return RefPtr<SpriteFrame>(new SpriteFrame(texture, rect, offset, originalSize));
}

RefPtr<SpriteFrame> SpriteFrame::createWithTexture(Texture* texture) {
    // A null texture gives a frame of zero size, not a null frame.
    Size size = texture ? texture->getContentSize() : Size::ZERO;
    return create(texture, Rect(Vec2::ZERO, size));
}

}  // namespace engine
