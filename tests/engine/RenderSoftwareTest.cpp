/*
 * Draws small scenes with SoftwareRenderer and checks single pixels, so that placement, rotation,
 * texture orientation, blending and clipping are tested on the final picture. Scenes pass through
 * renderTree, and design coordinates, with y upwards, are turned into image rows counted from the
 * top. Samples are mostly taken just inside and just outside an expected edge, where an error of
 * one pixel shows.
 */
#include <gtest/gtest.h>

#include "SpriteTestSupport.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/sprites/ClippingNode.h"
#include "engine/sprites/Sprite.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Renders small scenes onto a 40 x 40 design area, one pixel per design unit, and reads pixels
// back by design coordinates (pixel centres at .5).
class SoftwareRenderTest : public SpriteFixture {
protected:
    // Each call clears to opaque black first, so a test may render twice without the first picture
    // showing through.
    void render(Node* root) {
        renderer_.beginFrame(Color4B::BLACK);
        renderTree(renderer_, root);
        renderer_.endFrame();
    }
    // Copies the four channel bytes into a colour that can be compared and printed.
    Color4B at(float x, float y) const {
        const uint8_t* p = renderer_.pixelAt({x, y});
        return {p[0], p[1], p[2], p[3]};
    }
    // A sprite without a texture fills its rectangle with its plain colour; the texture rectangle
    // serves only to give it a size.
    static RefPtr<Sprite> solid(float w, float h, Color3B color) {
        auto sprite = Sprite::create();
        sprite->setTextureRect(Rect(0, 0, w, h));
        sprite->setColor(color);
        return sprite;
    }

    SoftwareRenderer renderer_{40, 40, Size(40, 40)};
};

TEST_F(SoftwareRenderTest, AnchorAndScalePlaceTheRectangleOnPixels) {
    auto sprite = solid(5, 4, Color3B::RED);
    sprite->setPosition(20, 10);
    sprite->setScale(2.f);  // 10 x 8 centred on (20, 10): x 15..25, y 6..14
    render(sprite);
    // The first two samples lie in opposite corner pixels of the rectangle, and the four after
    // them lie just beyond its left, right, bottom and top edges.
    EXPECT_EQ(at(15.5f, 6.5f), Color4B(255, 0, 0, 255));
    EXPECT_EQ(at(24.5f, 13.5f), Color4B(255, 0, 0, 255));
    EXPECT_EQ(at(14.5f, 10.f), Color4B::BLACK);
    EXPECT_EQ(at(25.5f, 10.f), Color4B::BLACK);
    EXPECT_EQ(at(20.f, 5.5f), Color4B::BLACK);
    EXPECT_EQ(at(20.f, 14.5f), Color4B::BLACK);
}

TEST_F(SoftwareRenderTest, DesignYUpMapsToImageRowsTopDown) {
    auto sprite = solid(40, 1, Color3B::GREEN);
    sprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    // The strip covers y 39 to 40, the top row of the design area, which must be row 0 of the
    // image.
    sprite->setPosition(0, 39);
    render(sprite);
    EXPECT_EQ(renderer_.getImage().pixel(3, 0)[1], 255);
    EXPECT_EQ(renderer_.getImage().pixel(3, 39)[1], 0);
}

TEST_F(SoftwareRenderTest, RotationIsClockwise) {
    // A 20 x 2 bar pointing right from (20, 20), turned 90 degrees clockwise, points down.
    auto bar = solid(20, 2, Color3B::WHITE);
    bar->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
    bar->setPosition(20, 20);
    bar->setRotation(90.f);
    render(bar);
    // After the turn the bar covers x 19 to 21 and y 0 to 20. The second sample is where it lay
    // before the turn, and the third is where a turn the other way would have put it.
    EXPECT_EQ(at(20.f, 10.5f), Color4B::WHITE);
    EXPECT_EQ(at(30.5f, 20.f), Color4B::BLACK);
    EXPECT_EQ(at(20.f, 29.5f), Color4B::BLACK);
}

TEST_F(SoftwareRenderTest, TexturePixelsLandUprightAndTinted) {
    // 2 x 2 picture: red, green on the top row; blue, white below.
    Image image = filledImage(2, 2, Color4B::WHITE);
    const uint8_t colours[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    // Index i runs along the rows, so i = 2 is column 0 of row 1, the blue pixel below the red
    // one.
    for (int i = 0; i < 4; ++i) std::copy(colours[i], colours[i] + 4, image.pixel(i % 2, i / 2));
    auto sprite = Sprite::createWithTexture(Texture::create(image, "quad.png"));
    sprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    sprite->setScale(10.f);
    render(sprite);
    // Scaled by 10, each texel covers a 10 x 10 block. The top row of the picture fills y 10 to
    // 20, so red is found at (5, 15) and blue at (5, 5).
    EXPECT_EQ(at(5, 15), Color4B(255, 0, 0, 255));
    EXPECT_EQ(at(15, 15), Color4B(0, 255, 0, 255));
    EXPECT_EQ(at(5, 5), Color4B(0, 0, 255, 255));
    EXPECT_EQ(at(15, 5), Color4B(255, 255, 255, 255));

    sprite->setColor(Color3B(255, 0, 0));
    render(sprite);
    // The tint multiplies each channel: white times red leaves red, and green times red leaves
    // black.
    EXPECT_EQ(at(15, 5), Color4B(255, 0, 0, 255));
    EXPECT_EQ(at(15, 15), Color4B(0, 0, 0, 255));
}

TEST_F(SoftwareRenderTest, TranslucentQuadBlendsEveryPixelOnce) {
    auto sprite = solid(40, 40, Color3B::WHITE);
    sprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    // White at opacity 128 over black gives 128. A pixel drawn by both triangles would be blended
    // again and come out near 192. The alpha stays 255 because the background is opaque.
    sprite->setOpacity(128);
    render(sprite);
    // Pixels on the quad's diagonal belong to one of its two triangles only.
    for (int i = 0; i < 40; ++i) EXPECT_EQ(at(i + 0.5f, i + 0.5f), Color4B(128, 128, 128, 255)) << i;
    EXPECT_EQ(at(30.5f, 3.5f), Color4B(128, 128, 128, 255));
}

TEST_F(SoftwareRenderTest, AdditiveBlendingAddsLight) {
    auto root = solid(40, 40, Color3B(100, 0, 0));
    root->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    auto glow = solid(10, 10, Color3B(100, 50, 0));
    // The glow is centred, so it covers 15 to 25 on both axes. There the channels add up, 100 +
    // 100 = 200 and 0 + 50 = 50, while (5, 5) keeps the root's colour alone.
    glow->setPosition(20, 20);
    glow->setBlendMode(BlendMode::ADDITIVE);
    root->addChild(glow);
    render(root);
    EXPECT_EQ(at(20, 20), Color4B(200, 50, 0, 255));
    EXPECT_EQ(at(5, 5), Color4B(100, 0, 0, 255));
}

TEST_F(SoftwareRenderTest, ClippingNodeCutsChildrenToTheStencil) {
    // A plain node draws nothing, yet its content size is enough to act as a stencil. Its bounds
    // run from 5 to 15 on both axes, and the samples lie half a unit on either side of them.
    auto stencil = Node::create();
    stencil->setContentSize(Size(10, 10));
    stencil->setPosition(5, 5);
    auto clip = ClippingNode::create(stencil);
    auto big = solid(40, 40, Color3B::BLUE);
    big->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    clip->addChild(big);
    render(clip);
    EXPECT_EQ(at(5.5f, 5.5f), Color4B(0, 0, 255, 255));
    EXPECT_EQ(at(14.5f, 14.5f), Color4B(0, 0, 255, 255));
    EXPECT_EQ(at(4.5f, 10.f), Color4B::BLACK);
    EXPECT_EQ(at(15.5f, 10.f), Color4B::BLACK);
    EXPECT_EQ(at(30.f, 30.f), Color4B::BLACK);
}

TEST_F(SoftwareRenderTest, StretchesDesignSpaceOntoTheImage) {
    SoftwareRenderer small(72, 128);  // a tenth of 720 x 1280
    auto sprite = solid(360, 640, Color3B::WHITE);
    sprite->setAnchorPoint(Vec2::ANCHOR_TOP_RIGHT);
    // Anchored at its top right, the sprite covers the upper right quarter of the design area,
    // which is columns 36 to 71 and rows 0 to 63 of the image.
    sprite->setPosition(720, 1280);
    // A transparent clear lets alpha 0 mark the pixels that were never drawn.
    small.beginFrame(Color4B::TRANSPARENT);
    renderTree(small, sprite);
    EXPECT_EQ(small.getImage().pixel(71, 0)[0], 255);
    EXPECT_EQ(small.getImage().pixel(36, 63)[0], 255);
    EXPECT_EQ(small.getImage().pixel(35, 63)[3], 0);
    EXPECT_EQ(small.getImage().pixel(36, 64)[3], 0);
}

}  // namespace
