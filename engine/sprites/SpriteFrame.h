#pragma once
// One picture of a texture: a rectangle in texture pixels (origin at the texture's top-left),
// plus where that rectangle sits inside the picture's original size. Frames of our sheets are
// never trimmed, so the offset is zero and the original size is the rectangle's size unless a
// caller says otherwise.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

class SpriteFrame : public Ref {
public:
    static RefPtr<SpriteFrame> create(Texture* texture, const Rect& rect);
    // `offset`: the rectangle's centre relative to the original picture's centre, y up.
    static RefPtr<SpriteFrame> create(Texture* texture, const Rect& rect, const Vec2& offset, const Size& originalSize);
    // The whole texture as one frame.
    static RefPtr<SpriteFrame> createWithTexture(Texture* texture);

    Texture* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }

private:
    SpriteFrame(Texture* texture, const Rect& rect, const Vec2& offset, const Size& originalSize)
        : texture_(texture), rect_(rect), offset_(offset), originalSize_(originalSize) {}

    RefPtr<Texture> texture_;
    Rect rect_;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace engine
