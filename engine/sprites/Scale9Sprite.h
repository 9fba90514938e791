#pragma once
// A nine-slice sprite: the frame's corners keep their size, its edges stretch along one axis and
// its centre along both, so panels of any size keep crisp borders. When the content size is
// smaller than the two corners together, the corners shrink to fit.

#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/sprites/SpriteFrame.h"

namespace engine {

class Scale9Sprite : public Node {
public:
    // `capInsets`: the stretchable centre of the frame, in frame pixels from its top-left corner.
    // A zero rectangle means the middle third of each side.
    static RefPtr<Scale9Sprite> create(const std::string& frameName, const Rect& capInsets = Rect::ZERO);
    static RefPtr<Scale9Sprite> createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    // A PNG or WebP file found through the asset search paths.
    static RefPtr<Scale9Sprite> createWithFile(const std::string& imageFile, const Rect& capInsets = Rect::ZERO);
    Scale9Sprite();

    // Shows the frame at its original size; null (or a missing picture) leaves it empty.
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    void setCapInsets(const Rect& capInsets) { capInsets_ = capInsets; }
    // The insets in use: the given ones, or the middle thirds.
    Rect getCapInsets() const;
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }

    void draw(Renderer& renderer, const DrawContext& context) override;

private:
    RefPtr<SpriteFrame> frame_;
    Rect capInsets_;
};

}  // namespace engine
