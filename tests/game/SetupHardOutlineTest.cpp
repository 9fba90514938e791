// The outline of the hard squares: one corner picture per grid corner by the squares around it,
// and one collision segment per straight run of boundary.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>

#include "GameSceneFixture.h"
#include "game/CollisionGroup.h"

namespace {

using game_testing::Cell;

// A grid corner, where the outline pictures and segments lie.
engine::Vec2 Corner(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// One straight piece of outline. The two ends may come in either order, so compare segments
// through Contains.
struct Segment {
    engine::Vec2 from, to;  // grid corners
};

// Sets up a scene whose outline can be read back as data: sprites become masks at grid corners,
// and Box2D edges become segments in the same grid units. Both readers undo the board's placement,
// whose lower-left corner is at pixel (9, 181) with cells 54 pixels wide.
class SetupHardOutlineTest : public game_testing::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        // Mask 0 means no square touches the corner, so it gets no picture and frames_[0] stays
        // null.
        for (int mask = 1; mask <= 15; ++mask) {
            char name[16];
            std::snprintf(name, sizeof name, "frame%02d.webp", mask);
            frames_[mask] = RegisterFrame(name);
        }
        BuildScene();
        // The snapshot has to follow BuildScene and precede the test's own calls; otherwise bodies
        // of the plain scene would be counted as outline segments.
        const std::vector<b2Body*> before = Bodies();
        bodiesBefore_ = std::set<b2Body*>(before.begin(), before.end());
    }

    // The corner pictures as (mask, grid corner).
    std::vector<std::pair<int, engine::Vec2>> Corners() {
        std::vector<std::pair<int, engine::Vec2>> corners;
        for (const auto& child : Scene().GetLayers().hardFrameLayer->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
            // The position in frames_ is the mask itself. A frame that was never registered gives
            // 16, which matches no expected mask.
            const int mask = static_cast<int>(std::find(frames_.begin(), frames_.end(), sprite->getSpriteFrame()) - frames_.begin());
            EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2::ANCHOR_MIDDLE);
            const engine::Vec2 p = sprite->getPosition();
            // Turns pixels back into grid corners: a sprite at (225, 505) gives ((225 - 9) / 54,
            // (505 - 181) / 54) = (4, 6).
            corners.push_back({mask, {(p.x - 9.f) / 54.f, (p.y - 181.f) / 54.f}});
        }
        // Ordered by column and then by row, so the expected lists do not depend on the order in
        // which the sprites were added.
        std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) {
            return a.second.x != b.second.x ? a.second.x < b.second.x : a.second.y < b.second.y;
        });
        return corners;
    }

    // The collision segments made since set-up, in grid corners, each from its lower-left end.
    std::vector<Segment> Segments() {
        std::vector<Segment> segments;
        CollectSegments(segments);
        return segments;
    }
    // Kept apart from Segments because a googletest ASSERT can only be used in a function that
    // returns void.
    void CollectSegments(std::vector<Segment>& segments) {
        for (b2Body* body : Bodies()) {
            if (bodiesBefore_.count(body)) continue;
            const b2Fixture* fixture = body->GetFixtureList();
            ASSERT_EQ(fixture->GetType(), b2Shape::e_edge);
            // Each edge body sits at the board's lower-left corner, with 32 pixels to a metre, so
            // its vertices are relative to that corner.
            EXPECT_EQ(body->GetPosition(), b2Vec2(9.f / 32.f, 181.f / 32.f));
            EXPECT_EQ(body->GetType(), b2_staticBody);
            EXPECT_EQ(fixture->GetFilterData().groupIndex, kWallGroup);
            EXPECT_EQ(fixture->GetDensity(), 1.f);
            EXPECT_EQ(fixture->GetFriction(), 0.f);
            EXPECT_EQ(fixture->GetRestitution(), 0.f);
            const auto& edge = static_cast<const b2EdgeShape&>(*fixture->GetShape());
            EXPECT_FALSE(edge.m_oneSided);
            // Metres times 32 are pixels, and pixels over 54 are cells: a vertex at 6.75 m is 216
            // pixels, or grid corner 4.
            const float scale = 32.f / 54.f;
            engine::Vec2 a(edge.m_vertex1.x * scale, edge.m_vertex1.y * scale);
            engine::Vec2 b(edge.m_vertex2.x * scale, edge.m_vertex2.y * scale);
            // Rounding removes the float error of the scaling, so that Contains can compare
            // corners with ==.
            a = {std::round(a.x), std::round(a.y)};
            b = {std::round(b.x), std::round(b.y)};
            segments.push_back({a, b});
        }
    }

    static bool Contains(const std::vector<Segment>& segments, Segment wanted) {
        return std::any_of(segments.begin(), segments.end(), [&](const Segment& s) {
            return (s.from == wanted.from && s.to == wanted.to) || (s.from == wanted.to && s.to == wanted.from);
        });
    }

    // Indexed by corner mask.
    std::array<engine::SpriteFrame*, 16> frames_{};
    std::set<b2Body*> bodiesBefore_;
};

TEST_F(SetupHardOutlineTest, ASingleSquareHasFourCornersAndFourSegments) {
    Scene().SetHardBlockList({Cell(4, 6)});
    using MaskedCorner = std::pair<int, engine::Vec2>;
    // The mask adds 1 for a square at the corner's upper left, 2 upper right, 4 lower left and 8
    // lower right. Corner (4, 6) has the square at its upper right, hence 2.
    EXPECT_EQ(Corners(),
              (std::vector<MaskedCorner>{{2, Corner(4, 6)}, {8, Corner(4, 7)}, {1, Corner(5, 6)}, {4, Corner(5, 7)}}));

    const std::vector<Segment> segments = Segments();
    EXPECT_EQ(segments.size(), 4u);
    for (Segment s : {Segment{Corner(4, 6), Corner(5, 6)}, Segment{Corner(4, 7), Corner(5, 7)},
                      Segment{Corner(4, 6), Corner(4, 7)}, Segment{Corner(5, 6), Corner(5, 7)}})
        EXPECT_TRUE(Contains(segments, s)) << s.from.x << "," << s.from.y << " - " << s.to.x << "," << s.to.y;
}

TEST_F(SetupHardOutlineTest, NeighbouringSquaresShareOneStraightSegmentPerSide) {
    Scene().SetHardBlockList({Cell(4, 6), Cell(5, 6), Cell(6, 6)});
    using MaskedCorner = std::pair<int, engine::Vec2>;
    // Corners between two neighbours see both squares: (5, 6) has them above, 1 + 2 = 3, and (5,
    // 7) has them below, 4 + 8 = 12.
    EXPECT_EQ(Corners(), (std::vector<MaskedCorner>{{2, Corner(4, 6)},
                                                    {8, Corner(4, 7)},
                                                    {3, Corner(5, 6)},
                                                    {12, Corner(5, 7)},
                                                    {3, Corner(6, 6)},
                                                    {12, Corner(6, 7)},
                                                    {1, Corner(7, 6)},
                                                    {4, Corner(7, 7)}}));
    const std::vector<Segment> segments = Segments();
    // The row's boundary is eight cell sides long; the three sides along the bottom, and likewise
    // the top, join into one segment.
    EXPECT_EQ(segments.size(), 4u);
    EXPECT_TRUE(Contains(segments, {Corner(4, 6), Corner(7, 6)}));
    EXPECT_TRUE(Contains(segments, {Corner(4, 7), Corner(7, 7)}));
    EXPECT_TRUE(Contains(segments, {Corner(4, 6), Corner(4, 7)}));
    EXPECT_TRUE(Contains(segments, {Corner(7, 6), Corner(7, 7)}));
}

TEST_F(SetupHardOutlineTest, AFullCornerBetweenFourSquaresHasMask15AndNoInnerSegments) {
    Scene().SetHardBlockList({Cell(0, 0), Cell(1, 0), Cell(0, 1), Cell(1, 1)});
    const auto corners = Corners();
    // Two by two squares touch 3 x 3 grid corners, and the middle one sees four squares: 1 + 2 + 4
    // + 8 = 15.
    EXPECT_EQ(corners.size(), 9u);
    EXPECT_NE(std::find(corners.begin(), corners.end(), std::pair<int, engine::Vec2>{15, Corner(1, 1)}), corners.end());
    const std::vector<Segment> segments = Segments();
    EXPECT_EQ(segments.size(), 4u);
    EXPECT_TRUE(Contains(segments, {Corner(0, 0), Corner(2, 0)}));
    EXPECT_TRUE(Contains(segments, {Corner(0, 2), Corner(2, 2)}));
    EXPECT_TRUE(Contains(segments, {Corner(0, 0), Corner(0, 2)}));
    EXPECT_TRUE(Contains(segments, {Corner(2, 0), Corner(2, 2)}));
}

TEST_F(SetupHardOutlineTest, AnEmptyListOrASegmentWithoutTwoCornersMakesNothing) {
    Scene().SetHardBlockList({});
    Scene().SetHardBlockList_Box2dDraw({});
    // A single corner has no second end to draw an edge to.
    Scene().SetHardBlockList_Box2dDraw({Corner(1, 1)});
    EXPECT_EQ(Scene().GetLayers().hardFrameLayer->getChildrenCount(), 0u);
    EXPECT_EQ(Bodies().size(), bodiesBefore_.size());
}

}  // namespace
