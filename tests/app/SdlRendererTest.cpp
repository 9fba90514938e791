// Draws small scenes through SDL's software renderer and samples pixels, at half the design
// resolution so the design-to-pixel stretch takes part in every check.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/backend/sdl/SdlSurfaceCanvas.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/ClippingNode.h"
#include "engine/sprites/Sprite.h"

namespace engine {
namespace {

// Half of 720 x 1280, so one pixel covers 2 x 2 design units.
constexpr int kCanvasWidth = 360;
constexpr int kCanvasHeight = 640;

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Colours within a small rounding tolerance.
::testing::AssertionResult near(const Rgb& actual, const Rgb& expected, int tolerance = 2) {
    // Compares channel by channel, as blending and tinting may round each one differently.
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};

// Without a texture the sprite draws as a plain rectangle in its colour. Its anchor stays at the
// centre unless the test moves it.
RefPtr<Sprite> solidSprite(float width, float height, const Color3B& colour) {
    RefPtr<Sprite> sprite = Sprite::create();
    sprite->setTextureRect(Rect(0.f, 0.f, width, height));
    sprite->setColor(colour);
    return sprite;
}

// A 2 x 2 picture: red, green on the top row; blue, white below.
RefPtr<Texture> quadrantTexture() {
    Image image;
    image.width = 2;
    image.height = 2;
    // Four bytes a pixel, R, G, B, A, row by row from the top.
    image.pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    return Texture::create(std::move(image), "quadrants");
}

class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::reset();
        Log::setEcho(false);
        scene_ = Scene::create();
        // The canvas is built with the fixture, before this runs; if it is not ready, the failure
        // here keeps the test body from running.
        ASSERT_TRUE(canvas_.isReady());
    }
    void TearDown() override { Director::reset(); }

    // Captures right after drawing, because at() reads image_ and not the canvas; changes to the
    // scene show there after another draw().
    void draw() {
        canvas_.drawTree(scene_);
        image_ = canvas_.capture();
    }
    // The colour drawn at a design point.
    Rgb at(float x, float y) const {
        // Halves both axes and turns y over: design (100, 200) is pixel (50, 540). y must be above
        // 0 and x below 720, as y = 0 would give row 640, one past the last.
        int px = static_cast<int>(x * kCanvasWidth / 720.f);
        int py = static_cast<int>((1280.f - y) * kCanvasHeight / 1280.f);
        const uint8_t* p = image_.pixel(px, py);
        return {p[0], p[1], p[2]};
    }
    // Checks that a design rectangle is filled with `colour` and that just outside it is black.
    void expectFilledRect(const Rect& r, const Rgb& colour) const {
        // 4 design units are 2 pixels, enough to keep clear of rounding at the edges. The outside
        // points must lie on the canvas and on undrawn background, so a rectangle touching the
        // border cannot be tested here.
        const float in = 4.f, out = 4.f;
        EXPECT_TRUE(near(at(r.getMinX() + in, r.getMinY() + in), colour)) << "bottom-left";
        EXPECT_TRUE(near(at(r.getMaxX() - in, r.getMaxY() - in), colour)) << "top-right";
        EXPECT_TRUE(near(at(r.getMidX(), r.getMidY()), colour)) << "centre";
        EXPECT_EQ(at(r.getMinX() - out, r.getMidY()), kBlack) << "left of it";
        EXPECT_EQ(at(r.getMaxX() + out, r.getMidY()), kBlack) << "right of it";
        EXPECT_EQ(at(r.getMidX(), r.getMinY() - out), kBlack) << "below it";
        EXPECT_EQ(at(r.getMidX(), r.getMaxY() + out), kBlack) << "above it";
    }

    RefPtr<Scene> scene_;
    SdlSurfaceCanvas canvas_{kCanvasWidth, kCanvasHeight};
    Image image_;
};

struct Placement {
    Vec2 anchor;
    Vec2 position;
    float scaleX, scaleY;
    Rect expected;  // design rectangle covered by a 100 x 60 sprite
};

// SdlRendererTest is already a ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class SdlRendererPlacement : public SdlRendererTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(SdlRendererPlacement, AnchorPositionAndScaleDecideThePixels) {
    const Placement& p = GetParam();
    RefPtr<Sprite> sprite = solidSprite(100.f, 60.f, Color3B::RED);
    sprite->setAnchorPoint(p.anchor);
    sprite->setPosition(p.position);
    sprite->setScale(p.scaleX, p.scaleY);
    scene_->addChild(sprite);
    draw();
    expectFilledRect(p.expected, kRed);
}

// The third case hangs from its top right corner: 100 x 60 becomes 50 x 90, so it starts at 600 -
// 50 = 550 and 1000 - 90 = 910. Unequal scales show a mix-up of the axes.
INSTANTIATE_TEST_SUITE_P(
    Cases, SdlRendererPlacement,
    ::testing::Values(Placement{Vec2(0.f, 0.f), Vec2(100.f, 200.f), 1.f, 1.f, Rect(100.f, 200.f, 100.f, 60.f)},
                      Placement{Vec2(0.5f, 0.5f), Vec2(360.f, 640.f), 2.f, 2.f, Rect(260.f, 580.f, 200.f, 120.f)},
                      Placement{Vec2(1.f, 1.f), Vec2(600.f, 1000.f), 0.5f, 1.5f, Rect(550.f, 910.f, 50.f, 90.f)}));

TEST_F(SdlRendererTest, RotationIsClockwiseAroundTheAnchor) {
    RefPtr<Sprite> bar = solidSprite(200.f, 40.f, Color3B::GREEN);
    // The anchor is the middle of the left end, so the bar turns about (360, 640) and that end
    // stays put.
    bar->setAnchorPoint(Vec2(0.f, 0.5f));
    bar->setPosition(360.f, 640.f);
    bar->setRotation(90.f);
    scene_->addChild(bar);
    draw();
    // Pointing right before, the bar now points down from its anchor.
    expectFilledRect(Rect(340.f, 440.f, 40.f, 200.f), kGreen);
    // Here the bar would lie without the rotation.
    EXPECT_EQ(at(460.f, 640.f), kBlack);
}

TEST_F(SdlRendererTest, ChildrenFollowTheirParentsTransform) {
    RefPtr<Node> parent = Node::create();
    parent->setPosition(200.f, 300.f);
    parent->setScale(2.f);
    RefPtr<Sprite> child = solidSprite(50.f, 50.f, Color3B::BLUE);
    child->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    // The parent's scale applies to the offset and the size: 200 + 10 * 2 = 220, 300 + 20 * 2 =
    // 340, and 50 * 2 = 100.
    child->setPosition(10.f, 20.f);
    parent->addChild(child);
    scene_->addChild(parent);
    draw();
    expectFilledRect(Rect(220.f, 340.f, 100.f, 100.f), kBlue);
}

TEST_F(SdlRendererTest, TexturesKeepTheirTopRowAtTheTopAndFlip) {
    RefPtr<Texture> texture = quadrantTexture();
    RefPtr<Sprite> plain = Sprite::createWithTexture(texture);
    plain->setScale(100.f);  // 200 x 200 design units
    plain->setPosition(200.f, 640.f);
    RefPtr<Sprite> flipped = Sprite::createWithTexture(texture);
    flipped->setScale(100.f);
    flipped->setPosition(520.f, 640.f);
    // The columns swap, so green comes left and red right, while the top row stays on top.
    flipped->setFlippedX(true);
    scene_->addChild(plain);
    scene_->addChild(flipped);
    draw();
    // The sprites cover y from 540 to 740; the samples sit at the texel centres, where filtering
    // would not mix in neighbours.
    EXPECT_TRUE(near(at(150.f, 690.f), kRed));
    EXPECT_TRUE(near(at(250.f, 690.f), kGreen));
    EXPECT_TRUE(near(at(150.f, 590.f), kBlue));
    EXPECT_TRUE(near(at(250.f, 590.f), kWhite));
    EXPECT_TRUE(near(at(470.f, 690.f), kGreen));
    EXPECT_TRUE(near(at(570.f, 690.f), kRed));
}

TEST_F(SdlRendererTest, EveryTexelShowsWhereTheTextureCoordinatesPutIt) {
    // 3 x 3 texels, each its own colour: (column * 100, row * 100, 50).
    Image image;
    image.width = 3;
    image.height = 3;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            image.pixels.insert(image.pixels.end(), {uint8_t(column * 100), uint8_t(row * 100), 50, 255});
    RefPtr<Sprite> sprite = Sprite::createWithTexture(Texture::create(std::move(image), "grid"));
    sprite->setScale(100.f);  // 300 x 300 design units from (210, 490)
    sprite->setPosition(360.f, 640.f);
    scene_->addChild(sprite);
    draw();
    // Row 0 is at the top: the sprite reaches y = 790 and a texel is 100 high, so its centre is at
    // 740.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_TRUE(near(at(260.f + column * 100.f, 740.f - row * 100.f), Rgb{column * 100, row * 100, 50}))
                << "texel " << column << ", " << row;
}

TEST_F(SdlRendererTest, AFullScreenPictureMapsEveryPixel) {
    // A 720 x 1280 picture whose red grows with x and green with y, drawn on a full-size canvas.
    Image image;
    image.width = 720;
    image.height = 1280;
    image.pixels.resize(720 * 1280 * 4);
    for (int y = 0; y < 1280; ++y)
        for (int x = 0; x < 720; ++x) {
            uint8_t* p = image.pixel(x, y);
            // The divisors keep the values in a byte: 719 / 3 = 239 and 1279 / 5 = 255.
            p[0] = uint8_t(x / 3);
            p[1] = uint8_t(y / 5);
            p[2] = 0;
            p[3] = 255;
        }
    RefPtr<Sprite> background = Sprite::createWithTexture(Texture::create(std::move(image), "gradient"));
    background->setPosition(360.f, 640.f);
    // At full size one texel falls on one pixel, so a shift or stretch shows up as a wrong value
    // instead of being lost in the halving.
    SdlSurfaceCanvas fullSize(720, 1280);
    fullSize.drawTree(background);
    Image drawn = fullSize.capture();
    // Both images count rows from the top, so y needs no turning over here. The points take in the
    // middle and places close to the edges.
    for (int y : {2, 300, 641, 999, 1277})
        for (int x : {1, 250, 359, 600, 718}) {
            const uint8_t* p = drawn.pixel(x, y);
            EXPECT_TRUE(near(Rgb{p[0], p[1], p[2]}, Rgb{x / 3, y / 5, 0}, 1)) << "pixel " << x << ", " << y;
        }
}

TEST_F(SdlRendererTest, RotatedTexturesTurnClockwise) {
    RefPtr<Sprite> sprite = Sprite::createWithTexture(quadrantTexture());
    sprite->setScale(100.f);
    sprite->setPosition(360.f, 640.f);
    sprite->setRotation(90.f);
    scene_->addChild(sprite);
    draw();
    // The top row (red, green) now runs down the right side.
    EXPECT_TRUE(near(at(410.f, 690.f), kRed));
    // Clockwise from the top left the colours were red, green, white, blue; a quarter turn moves
    // each on by one corner.
    EXPECT_TRUE(near(at(410.f, 590.f), kGreen));
    EXPECT_TRUE(near(at(310.f, 590.f), kWhite));
    EXPECT_TRUE(near(at(310.f, 690.f), kBlue));
}

TEST_F(SdlRendererTest, TintAndOpacityCascadeToChildrenThatAskForIt) {
    RefPtr<Node> cascading = Node::create();
    cascading->setCascadeColorEnabled(true);
    cascading->setCascadeOpacityEnabled(true);
    cascading->setColor(Color3B(255, 128, 0));
    cascading->setOpacity(128);
    RefPtr<Sprite> tinted = solidSprite(100.f, 100.f, Color3B::WHITE);
    tinted->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    tinted->setPosition(100.f, 100.f);
    cascading->addChild(tinted);
    // Opacity multiplies down the chain: 128 * 128 / 255.
    RefPtr<Sprite> fainter = solidSprite(100.f, 100.f, Color3B::WHITE);
    fainter->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    fainter->setPosition(300.f, 100.f);
    fainter->setOpacity(128);
    cascading->addChild(fainter);

    // No cascading is switched on here: the child stays opaque white although its parent is blue
    // and nearly transparent.
    RefPtr<Node> plainParent = Node::create();
    plainParent->setColor(Color3B(0, 0, 255));
    plainParent->setOpacity(10);
    RefPtr<Sprite> untouched = solidSprite(100.f, 100.f, Color3B::WHITE);
    untouched->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    untouched->setPosition(500.f, 100.f);
    plainParent->addChild(untouched);

    scene_->addChild(cascading);
    scene_->addChild(plainParent);
    draw();
    // White times (255, 128, 0) over black at 128 / 255 leaves 128, 64, 0; the fainter one has
    // about 64 / 255 and ends at 64, 32, 0.
    EXPECT_TRUE(near(at(150.f, 150.f), Rgb{128, 64, 0}));
    EXPECT_TRUE(near(at(350.f, 150.f), Rgb{64, 32, 0}));
    EXPECT_EQ(at(550.f, 150.f), kWhite);
}

TEST_F(SdlRendererTest, BlendModesNormalAndAdditive) {
    scene_->addChild(LayerColor::create(Color4B(0, 255, 0, 255)));
    RefPtr<Sprite> half = solidSprite(100.f, 100.f, Color3B::RED);
    half->setOpacity(128);
    half->setPosition(200.f, 640.f);
    RefPtr<Sprite> added = solidSprite(100.f, 100.f, Color3B::RED);
    added->setBlendMode(BlendMode::ADDITIVE);
    added->setPosition(500.f, 640.f);
    scene_->addChild(half);
    scene_->addChild(added);
    draw();
    // Normal blending mixes 128 / 255 of red with 127 / 255 of the green below; adding keeps the
    // green whole, which gives yellow.
    EXPECT_TRUE(near(at(200.f, 640.f), Rgb{128, 127, 0}));
    EXPECT_TRUE(near(at(500.f, 640.f), Rgb{255, 255, 0}));
    EXPECT_EQ(at(50.f, 50.f), kGreen);
}

TEST_F(SdlRendererTest, ClippingNodesShowTheirChildrenOnlyInsideTheStencil) {
    RefPtr<Sprite> stencil = solidSprite(200.f, 100.f, Color3B::WHITE);
    stencil->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    stencil->setPosition(50.f, 50.f);
    RefPtr<ClippingNode> clip = ClippingNode::create(stencil);
    clip->setPosition(150.f, 400.f);  // stencil at (200, 450) - (400, 550) in the world
    // Centred at (250, 500) in the world and reaching 300 each way, it extends past the stencil on
    // every side, so the edges seen are the clip's.
    RefPtr<Sprite> wide = solidSprite(600.f, 600.f, Color3B::RED);
    wide->setPosition(100.f, 100.f);
    clip->addChild(wide);
    scene_->addChild(clip);
    draw();
    expectFilledRect(Rect(200.f, 450.f, 200.f, 100.f), kRed);
}

TEST_F(SdlRendererTest, NestedClipsIntersectAndPopRestoresTheOuterOne) {
    // Drives the renderer by hand between beginFrame and endFrame, with each push matched by a
    // pop.
    SdlRenderer& renderer = *canvas_.getRenderer();
    RefPtr<Sprite> full = solidSprite(720.f, 1280.f, Color3B::RED);
    full->setPosition(360.f, 640.f);
    RefPtr<Sprite> second = solidSprite(720.f, 1280.f, Color3B::BLUE);
    second->setPosition(360.f, 640.f);
    renderer.beginFrame(Color4B::BLACK);
    renderer.pushClipRect(Rect(100.f, 100.f, 300.f, 300.f));
    // The two clips overlap from 200 to 400 on both axes.
    renderer.pushClipRect(Rect(200.f, 200.f, 400.f, 400.f));
    renderTree(renderer, full);
    renderer.popClipRect();
    // Its overlap with the restored 100 to 400 clip is empty. That must draw nothing, not switch
    // clipping off, so (550, 550) stays black.
    renderer.pushClipRect(Rect(500.f, 500.f, 100.f, 100.f));  // outside the outer clip
    renderTree(renderer, second);
    renderer.popClipRect();
    renderer.popClipRect();
    renderer.endFrame();
    // draw() is not used here, so the capture that at() reads is taken by hand.
    image_ = canvas_.capture();
    expectFilledRect(Rect(200.f, 200.f, 200.f, 200.f), kRed);
    EXPECT_EQ(at(550.f, 550.f), kBlack);
}

TEST_F(SdlRendererTest, UploadsLiveAsLongAsTheirTexture) {
    RefPtr<Texture> texture = quadrantTexture();
    RefPtr<Sprite> sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(360.f, 640.f);
    scene_->addChild(sprite);
    draw();
    // Drawing again must reuse the upload, leaving the count at 1.
    draw();
    EXPECT_EQ(canvas_.getRenderer()->getUploadedTextureCount(), 1u);
    // The scene holds the sprite, and the sprite and this test hold the texture; once these
    // references are gone the upload goes too, without another frame.
    sprite->removeFromParent();
    sprite.reset();
    texture.reset();
    EXPECT_EQ(canvas_.getRenderer()->getUploadedTextureCount(), 0u);
}

TEST_F(SdlRendererTest, ATextureOutlivesTheRenderersThatDrewIt) {
    RefPtr<Texture> texture = quadrantTexture();
    RefPtr<Sprite> sprite = Sprite::createWithTexture(texture);
    sprite->setScale(100.f);
    sprite->setPosition(360.f, 640.f);
    {
        // This canvas and its renderer go at the end of the block while the texture lives on, so
        // the second renderer must not use what the first uploaded.
        SdlSurfaceCanvas first(kCanvasWidth, kCanvasHeight);
        first.drawTree(sprite);
    }
    SdlSurfaceCanvas second(kCanvasWidth, kCanvasHeight);
    second.drawTree(sprite);
    Image picture = second.capture();
    // 20 pixels are 40 design units, inside the 100 unit red quarter up and left of the centre.
    const uint8_t* topLeft = picture.pixel(kCanvasWidth / 2 - 20, kCanvasHeight / 2 - 20);
    EXPECT_TRUE(near(Rgb{topLeft[0], topLeft[1], topLeft[2]}, kRed));
}

}  // namespace
}  // namespace engine
