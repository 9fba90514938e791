#pragma once
// A node that shows one sprite frame (or a whole image file), stretched to its content size.
// A sprite without a picture draws nothing, unless it was given a texture rectangle: then it is
// a solid rectangle of its colour. Missing frames and files give an empty sprite and a log line,
// so a missing asset never stops the game.

#include <optional>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/TexturedQuad.h"

namespace engine {

class Sprite : public Node {
public:
    // An empty sprite.
    static RefPtr<Sprite> create();
    // A PNG or WebP file found through the asset search paths.
    static RefPtr<Sprite> create(const std::string& imageFile);
    static RefPtr<Sprite> createWithTexture(Texture* texture);
    static RefPtr<Sprite> createWithSpriteFrame(SpriteFrame* frame);
    // A frame of the loaded sprite sheets, by name.
    static RefPtr<Sprite> createWithSpriteFrameName(const std::string& frameName);
    Sprite();

    // Shows the frame and takes its original size as content size. A null frame (or an unknown
    // name, which is logged) leaves the sprite empty with its size unchanged.
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    // Shows the whole texture.
    void setTexture(Texture* texture);
    Texture* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }
    // The part of the current texture to show, in texture pixels (top-left origin); the content
    // size becomes the rectangle's size. Without a texture the sprite becomes a solid rectangle.
    void setTextureRect(const Rect& rect);

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedY() const { return flippedY_; }
    void setBlendMode(BlendMode blend) { blend_ = blend; }
    BlendMode getBlendMode() const { return blend_; }

    // What the sprite draws, in its own space; empty when it draws nothing.
    std::optional<TexturedQuad> getQuad() const;

    void draw(Renderer& renderer, const DrawContext& context) override;

private:
    RefPtr<SpriteFrame> frame_;
    bool solidRectangle_ = false;
    bool flippedX_ = false;
    bool flippedY_ = false;
    BlendMode blend_ = BlendMode::NORMAL;
};

}  // namespace engine
