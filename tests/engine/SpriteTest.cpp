/*
 * Builds sprites from a small texture made in memory and checks their size, their bounding box,
 * their quad and the draw calls they lead to. Set-up cuts one named frame out of a 64 x 32
 * pattern, and most expected numbers derive from that frame's rect. Geometry is read from the
 * sprite directly, while drawing is checked by rendering a tree into a recording renderer and
 * looking at the calls it kept. Failed lookups must still give a usable but empty sprite and
 * exactly one log line, which works only because the base fixture clears the log before each test.
 */
#include <gtest/gtest.h>

#include "SpriteTestSupport.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/sprites/Sprite.h"

using namespace engine;
using namespace engine::testing;

namespace {

class SpriteTest : public SpriteFixture {
protected:
    void SetUp() override {
        // The base set-up resets the frame cache, so it has to run before the frame is added
        // below.
        SpriteFixture::SetUp();
        texture_ = Texture::create(patternImage(64, 32), "page.png");
        // The frame covers x 16 to 36 and y 8 to 18 of the page. It starts away from the corner,
        // so code that ignored the rect's origin would give wrong texture coordinates.
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(texture_, Rect(16, 8, 20, 10)), "pic.webp");
    }

    // The single draw call of a tree, or a failure.
    RecordingRenderer::DrawCall drawOnce(Node* root) {
        // ASSERT macros need a void function, so a wrong count is only recorded here and an empty
        // list yields a default DrawCall instead of an out-of-range read.
        RecordingRenderer renderer;
        renderTree(renderer, root);
        EXPECT_EQ(renderer.calls().size(), 1u);
        return renderer.calls().empty() ? RecordingRenderer::DrawCall{} : renderer.calls()[0];
    }

    RefPtr<Texture> texture_;
};

TEST_F(SpriteTest, FrameGivesContentSizeAndBoundingBoxFollowsAnchor) {
    auto sprite = Sprite::createWithSpriteFrameName("pic.webp");
    EXPECT_EQ(sprite->getTexture(), texture_.get());
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    sprite->setPosition(100, 200);
    // The default anchor is the centre: 100 - 20 / 2 = 90 and 200 - 10 / 2 = 195.
    EXPECT_EQ(sprite->getBoundingBox(), Rect(90, 195, 20, 10));
    sprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    sprite->setScale(2.f);
    // With the anchor in the bottom-left corner the box starts at the position itself, and the
    // scale doubles 20 x 10 to 40 x 20.
    EXPECT_EQ(sprite->getBoundingBox(), Rect(100, 200, 40, 20));
}

TEST_F(SpriteTest, UnknownFrameGivesEmptySpriteAndOneLogLine) {
    auto sprite = Sprite::createWithSpriteFrameName("nothing.webp");
    // The factory returns a sprite even when the frame is unknown, so callers get an object
    // without a texture rather than null.
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size::ZERO);
    EXPECT_EQ(Log::recent().size(), 1u);
    EXPECT_TRUE(Log::contains("nothing.webp"));
    RecordingRenderer renderer;
    renderTree(renderer, sprite);
    EXPECT_TRUE(renderer.calls().empty());
}

TEST_F(SpriteTest, MissingImageFileGivesEmptySpriteAndOneLogLine) {
    auto sprite = Sprite::create("image/absent.webp");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(Log::recent().size(), 1u);
    EXPECT_TRUE(Log::contains("image/absent.webp"));
}

TEST_F(SpriteTest, SettingAnUnknownFrameEmptiesTheSprite) {
    auto sprite = Sprite::createWithSpriteFrameName("pic.webp");
    sprite->setSpriteFrame("gone.webp");
    EXPECT_EQ(sprite->getSpriteFrame(), nullptr);
    EXPECT_FALSE(sprite->getQuad());
}

TEST_F(SpriteTest, QuadTakesTextureCoordinatesFromTheFrameRect) {
    auto sprite = Sprite::createWithSpriteFrameName("pic.webp");
    sprite->setPosition(50, 60);
    sprite->setColor(Color3B(255, 128, 0));
    sprite->setOpacity(100);
    RecordingRenderer::DrawCall call = drawOnce(sprite);
    EXPECT_EQ(call.texture, texture_.get());
    // These sizes must hold before the vertices are indexed below.
    ASSERT_EQ(call.vertices.size(), 4u);
    ASSERT_EQ(call.indices.size(), 6u);
    // Bottom-left corner of the box shows the bottom-left of the frame rect (texture y grows down).
    const Vertex& bottomLeft = call.vertices[0];
    const Vertex& topRight = call.vertices[2];
    // A 20 x 10 box centred on (50, 60) runs from (40, 55) to (60, 65).
    EXPECT_EQ(bottomLeft.position, Vec2(40, 55));
    EXPECT_EQ(topRight.position, Vec2(60, 65));
    EXPECT_FLOAT_EQ(bottomLeft.texCoord.x, 16.f / 64.f);
    // The frame's lower edge is at texture row 8 + 10 = 18, so the bottom vertex has the larger y
    // coordinate.
    EXPECT_FLOAT_EQ(bottomLeft.texCoord.y, 18.f / 32.f);
    EXPECT_FLOAT_EQ(topRight.texCoord.x, 36.f / 64.f);
    EXPECT_FLOAT_EQ(topRight.texCoord.y, 8.f / 32.f);
    // The sprite's colour and opacity reach the vertex as one value, with the opacity as alpha.
    EXPECT_EQ(bottomLeft.color, Color4B(255, 128, 0, 100));
}

TEST_F(SpriteTest, FlipsSwapTextureCoordinates) {
    auto sprite = Sprite::createWithSpriteFrameName("pic.webp");
    std::optional<TexturedQuad> plain = sprite->getQuad();
    sprite->setFlippedX(true);
    sprite->setFlippedY(true);
    std::optional<TexturedQuad> flipped = sprite->getQuad();
    ASSERT_TRUE(plain && flipped);
    // Flipping leaves the rectangle where it is and only exchanges the texture edges, left with
    // right and top with bottom.
    EXPECT_EQ(flipped->rect, plain->rect);
    EXPECT_EQ(flipped->uLeft, plain->uRight);
    EXPECT_EQ(flipped->uRight, plain->uLeft);
    EXPECT_EQ(flipped->vBottom, plain->vTop);
    EXPECT_EQ(flipped->vTop, plain->vBottom);
}

TEST_F(SpriteTest, ContentSizeStretchesThePictureAndNewFrameRestoresIt) {
    auto sprite = Sprite::createWithSpriteFrameName("pic.webp");
    sprite->setContentSize(Size(67, 46));
    // The quad is in the sprite's own space: it starts at (0, 0) although the anchor is the
    // centre.
    EXPECT_EQ(sprite->getQuad()->rect, Rect(0, 0, 67, 46));
    // Setting the same frame again is not skipped as a no-op; it puts back the frame's own size.
    sprite->setSpriteFrame("pic.webp");
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
}

TEST_F(SpriteTest, TextureRectWithoutTextureIsASolidRectangle) {
    auto sprite = Sprite::create();
    sprite->setTextureRect(Rect(0, 0, 720, 1280));
    sprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    EXPECT_EQ(sprite->getContentSize(), Size(720, 1280));
    RecordingRenderer::DrawCall call = drawOnce(sprite);
    EXPECT_EQ(call.texture, nullptr);
    ASSERT_EQ(call.vertices.size(), 4u);
    // With the anchor at the bottom left and no position set, the top-right vertex equals the
    // size.
    EXPECT_EQ(call.vertices[2].position, Vec2(720, 1280));
    EXPECT_EQ(call.vertices[0].color, Color4B::WHITE);
}

TEST_F(SpriteTest, TextureRectOnATexturedSpriteSelectsPartOfIt) {
    auto sprite = Sprite::createWithTexture(texture_);
    EXPECT_EQ(sprite->getContentSize(), Size(64, 32));
    sprite->setTextureRect(Rect(32, 0, 32, 16));
    EXPECT_EQ(sprite->getContentSize(), Size(32, 16));
    std::optional<TexturedQuad> quad = sprite->getQuad();
    ASSERT_TRUE(quad);
    // On a 64 x 32 page the rect starts at 32 / 64 = 0.5 across and ends at 16 / 32 = 0.5 down.
    EXPECT_FLOAT_EQ(quad->uLeft, 0.5f);
    EXPECT_FLOAT_EQ(quad->vTop, 0.f);
    EXPECT_FLOAT_EQ(quad->vBottom, 0.5f);
}

TEST_F(SpriteTest, EmptySpriteWithASizeDrawsNothing) {
    auto sprite = Sprite::create();
    // A content size alone gives nothing to draw; without a texture it takes setTextureRect to get
    // a solid rectangle.
    sprite->setContentSize(Size(720, 810));
    RecordingRenderer renderer;
    renderTree(renderer, sprite);
    EXPECT_TRUE(renderer.calls().empty());
}

TEST_F(SpriteTest, BlendModeReachesTheRenderer) {
    auto sprite = Sprite::createWithSpriteFrameName("pic.webp");
    sprite->setBlendMode(BlendMode::ADDITIVE);
    EXPECT_EQ(drawOnce(sprite).blend, BlendMode::ADDITIVE);
}

}  // namespace
