/*
 * Checks how a nine-slice panel turns a sprite frame, its cap insets and a preferred size into a
 * single draw call of nine quads. Each layout lists the expected slice edges in node and texture
 * space, and one parameterised test compares them with the recorded vertices. Two further tests
 * cover a frame name that is not in the cache and the size and insets a new panel starts with.
 */
#include <gtest/gtest.h>

#include "SpriteTestSupport.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/sprites/Scale9Sprite.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Three slices along an axis have four edges. Neighbouring slices share an edge, so the same entry
// is checked for both and a gap or overlap would fail.
struct Layout {
    const char* name;
    Rect capInsets;                // frame pixels from the top-left, zero for thirds
    Size preferred;
    float columns[4];              // expected slice edges in node space, left to right
    float rows[4];                 // bottom to top
    float u[4];                    // texture x at the column edges
    float v[4];                    // texture y at the row edges (texture y grows downwards)
};

class Scale9Test : public SpriteFixture, public ::testing::WithParamInterface<Layout> {
protected:
    void SetUp() override {
        SpriteFixture::SetUp();
        // A 30 x 30 frame in the right half of a 60 x 30 page.
        RefPtr<Texture> texture = Texture::create(filledImage(60, 30, Color4B::WHITE), "page.png");
        // The frame starts at x = 30, so texture coordinates that forget its offset in the page
        // come out wrong.
        auto frame = SpriteFrame::create(texture, Rect(30, 0, 30, 30));
        SpriteFrameCache::getInstance()->addSpriteFrame(frame, "panel.webp");
    }
};

TEST_P(Scale9Test, NineQuadsCoverTheSlices) {
    const Layout& layout = GetParam();
    auto panel = Scale9Sprite::create("panel.webp", layout.capInsets);
    // Puts the node's origin at the panel's corner, so vertex positions equal the listed edges
    // without an offset.
    panel->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    panel->setPreferredSize(layout.preferred);
    RecordingRenderer renderer;
    renderTree(renderer, panel);
    ASSERT_EQ(renderer.calls().size(), 1u);
    const std::vector<Vertex>& vertices = renderer.calls()[0].vertices;
    ASSERT_EQ(vertices.size(), 36u);
    // Nine quads of two triangles need 9 x 6 = 54 indices, over 9 x 4 = 36 vertices.
    ASSERT_EQ(renderer.calls()[0].indices.size(), 54u);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            SCOPED_TRACE(::testing::Message() << "row " << row << " column " << column);
            // Quads run left to right from the bottom row, with vertex 0 at the bottom left and
            // vertex 2 opposite. Row 1, column 2 is quad 5, so its corners are vertices 20 and 22.
            const Vertex& bottomLeft = vertices[(row * 3 + column) * 4];
            const Vertex& topRight = vertices[(row * 3 + column) * 4 + 2];
            EXPECT_FLOAT_EQ(bottomLeft.position.x, layout.columns[column]);
            EXPECT_FLOAT_EQ(bottomLeft.position.y, layout.rows[row]);
            EXPECT_FLOAT_EQ(topRight.position.x, layout.columns[column + 1]);
            EXPECT_FLOAT_EQ(topRight.position.y, layout.rows[row + 1]);
            EXPECT_FLOAT_EQ(bottomLeft.texCoord.x, layout.u[column]);
            EXPECT_FLOAT_EQ(topRight.texCoord.x, layout.u[column + 1]);
            EXPECT_FLOAT_EQ(bottomLeft.texCoord.y, layout.v[row]);
            EXPECT_FLOAT_EQ(topRight.texCoord.y, layout.v[row + 1]);
        }
    }
}

// Texture x of frame pixel p (frame starts at 30 in a 60 wide page); texture y of frame row p.
constexpr float U(float p) { return (30.f + p) / 60.f; }
constexpr float V(float p) { return p / 30.f; }

// GivenInsets leaves 4 pixels left, 30 - 24 = 6 right, 6 at the top and 30 - 16 = 14 at the
// bottom. In the last layout, width 12 cannot hold two caps of 10, so each shrinks to 6 and the
// middle column has no width, while the texture edges stay put.
INSTANTIATE_TEST_SUITE_P(
    Layouts, Scale9Test,
    ::testing::Values(
        Layout{"Thirds", Rect::ZERO, Size(100, 50), {0, 10, 90, 100}, {0, 10, 40, 50},
               {U(0), U(10), U(20), U(30)}, {V(30), V(20), V(10), V(0)}},
        Layout{"GivenInsets", Rect(4, 6, 20, 10), Size(80, 60), {0, 4, 74, 80}, {0, 14, 54, 60},
               {U(0), U(4), U(24), U(30)}, {V(30), V(16), V(6), V(0)}},
        Layout{"CornersShrinkWhenTooSmall", Rect::ZERO, Size(12, 40), {0, 6, 6, 12}, {0, 10, 30, 40},
               {U(0), U(10), U(20), U(30)}, {V(30), V(20), V(10), V(0)}}),
    [](const ::testing::TestParamInfo<Layout>& info) { return std::string(info.param.name); });

class Scale9SpriteTest : public SpriteFixture {};

TEST_F(Scale9SpriteTest, UnknownFrameGivesEmptyPanelAndLogLine) {
    auto panel = Scale9Sprite::create("missing_popup.webp");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->getSpriteFrame(), nullptr);
    EXPECT_TRUE(Log::contains("missing_popup.webp"));
    // Resizing must work without a frame, and the panel still draws nothing.
    panel->setPreferredSize(Size(673, 414));
    RecordingRenderer renderer;
    renderTree(renderer, panel);
    EXPECT_TRUE(renderer.calls().empty());
}

TEST_F(Scale9SpriteTest, StartsAtTheFrameSizeWithThirdsAsInsets) {
    RefPtr<Texture> texture = Texture::create(filledImage(40, 20, Color4B::WHITE), "page.png");
    auto panel = Scale9Sprite::createWithSpriteFrame(SpriteFrame::create(texture, Rect(0, 0, 40, 20)));
    EXPECT_EQ(panel->getPreferredSize(), Size(40, 20));
    // The insets rectangle is the centre slice, so its origin and its size are both a third of the
    // frame.
    EXPECT_EQ(panel->getCapInsets(), Rect(40.f / 3, 20.f / 3, 40.f / 3, 20.f / 3));
}

}  // namespace
