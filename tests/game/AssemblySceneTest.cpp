// The built scene: its containers and z-orders, the physics world with walls, floor and the
// board's touch area, the HUD's places, the preview ball, and a scene that outlives nothing.

#include <gtest/gtest.h>

#include <algorithm>

#include "GameSceneFixture.h"
#include "engine/files/FileUtils.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "game/CollisionGroup.h"

namespace {

using game_testing::Cell;

// Layout units per physics metre. Box2D values are multiplied by it before they are compared with
// positions on the screen; 181 units, for instance, are 5.65625 m.
constexpr float kPtm = 32.f;

// Most tests here build a scene without running it and then read its nodes and bodies as they
// stand, so the expected values are those of the finished assembly before any frame has passed.
class AssemblySceneTest : public game_testing::GameSceneFixture {
protected:
    // The first body whose first fixture has the type and group.
    b2Body* FindBody(b2Shape::Type type, int group) {
        for (b2Body* body : Bodies()) {
            // A body without fixtures is skipped, and later fixtures of a body are not looked at.
            // The result is null when nothing matches, so callers assert on it before they use it.
            const b2Fixture* fixture = body->GetFixtureList();
            if (fixture && fixture->GetType() == type && fixture->GetFilterData().groupIndex == group) return body;
        }
        return nullptr;
    }
};

TEST_F(AssemblySceneTest, ContainersStackInTheirZOrders) {
    GameScene& scene = BuildScene();
    const GameSceneLayers& layers = scene.GetLayers();
    // Local z-order alone decides what covers what among these siblings, so moving one number can
    // put a layer under another, such as the markers at 31 under the guide at 30.
    const struct {
        engine::Node* node;
        int zOrder;
    } cases[] = {{layers.flashLayer, 10},  {layers.boardNode, 20},   {layers.hardFrameLayer, 21},
                 {layers.guideLayer, 30},  {layers.markerNode, 31},  {layers.effectLayer, 40},
                 {layers.hudLayer, 42},    {layers.floatLayer, 43},  {layers.tutorialLayer, 50}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.node->getParent(), &scene);
        EXPECT_EQ(c.node->getLocalZOrder(), c.zOrder);
    }
    // The block layer and then the ball layer, over the board's touch area.
    const auto& boardChildren = layers.boardNode->getChildren();
    // The size is asserted, not just expected, because the three index reads below would otherwise
    // run past the end.
    ASSERT_EQ(boardChildren.size(), 3u);
    EXPECT_EQ(boardChildren[0].get(), scene.GetHud().boardTouchArea);
    EXPECT_EQ(boardChildren[1].get(), layers.blockLayer);
    EXPECT_EQ(boardChildren[2].get(), layers.ballLayer);
    EXPECT_EQ(scene.GetHud().launcherBall->getParent(), layers.markerNode);
    EXPECT_EQ(scene.GetHud().nextLaunchMarker->getParent(), layers.markerNode);
    EXPECT_EQ(scene.GetHud().background->getLocalZOrder(), -1);
}

TEST_F(AssemblySceneTest, TheSafeAreaScaleShrinksTheLayerButNotTheBackground) {
    // Set before the scene is built, because the scale is expected to be in place on the finished
    // layer without a further call.
    MainManager::GetInstance()->safeAreaScale = {0.9f, 0.9f};
    GameScene& scene = BuildScene();
    EXPECT_FLOAT_EQ(scene.getScaleX(), 0.9f);
    EXPECT_FLOAT_EQ(scene.getScaleY(), 0.9f);

    engine::Sprite* background = scene.GetHud().background;
    background->setContentSize({720.f, 1280.f});  // the picture's size; no pictures are loaded here
    // The transform includes the scene's scale of 0.9. The picture can only cover exactly 720 by
    // 1280 in the world if the background undoes that scale, with a factor of 1 / 0.9, about 1.11.
    const engine::Rect onScreen = background->getNodeToWorldTransform().applyToRect({0.f, 0.f, 720.f, 1280.f});
    EXPECT_NEAR(onScreen.getMinX(), 0.f, 0.01f);
    EXPECT_NEAR(onScreen.getMinY(), 0.f, 0.01f);
    EXPECT_NEAR(onScreen.getMaxX(), 720.f, 0.01f);
    EXPECT_NEAR(onScreen.getMaxY(), 1280.f, 0.01f);
    // A cell corner of the board moves towards the centre.
    const engine::Vec2 corner = scene.GetLayers().blockLayer->convertToWorldSpace({9.f, 181.f});
    // The corner at x 9 lies 351 units left of the centre at 360. Scaled about the centre that
    // becomes 315.9, so the corner lands at 44.1.
    EXPECT_NEAR(corner.x, 360.f - 0.9f * 351.f, 0.01f);
}

TEST_F(AssemblySceneTest, WallsAndTopFormOneChainOpenAtTheBottomThatCarriesTheTouchArea) {
    GameScene& scene = BuildScene();
    // With no gravity in the world, a ball keeps a straight path between contacts.
    EXPECT_EQ(scene.GetWorld()->GetGravity(), b2Vec2(0.f, 0.f));

    b2Body* walls = FindBody(b2Shape::e_chain, kWallGroup);
    ASSERT_NE(walls, nullptr);
    EXPECT_EQ(walls->GetType(), b2_staticBody);
    EXPECT_FLOAT_EQ(walls->GetPosition().y * kPtm, 181.f);
    EXPECT_EQ(walls->GetPosition().x, 0.f);
    const b2Fixture& fixture = *walls->GetFixtureList();
    EXPECT_EQ(fixture.GetDensity(), 0.f);
    EXPECT_EQ(fixture.GetFriction(), 0.f);
    EXPECT_EQ(fixture.GetRestitution(), 0.f);
    const auto& chain = static_cast<const b2ChainShape&>(*fixture.GetShape());
    // A closed loop would store its first vertex again as a fifth, so four vertices mean that the
    // bottom edge is missing and balls can reach the floor line, which has a body and a group of
    // its own.
    ASSERT_EQ(chain.m_count, 4);
    // The vertices are relative to the body, which stands at y 181. The top edge at 810 therefore
    // lies at 991 on the screen.
    const engine::Vec2 expected[] = {{0.f, 0.f}, {0.f, 810.f}, {720.f, 810.f}, {720.f, 0.f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(chain.m_vertices[i].x * kPtm, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(chain.m_vertices[i].y * kPtm, expected[i].y, 1e-3f) << i;
    }

    engine::PhysicsSprite* touchArea = scene.GetHud().boardTouchArea;
    EXPECT_EQ(touchArea->getB2Body(), walls);
    EXPECT_EQ(touchArea->getLocalZOrder(), -10);
    // Covers the same area as the chain, from y 181 up to 991. The sprite shares the walls' body,
    // so moving that body would move the touch area as well.
    EXPECT_EQ(touchArea->getBoundingBox(), engine::Rect(0.f, 181.f, 720.f, 810.f));
}

TEST_F(AssemblySceneTest, TheFloorIsOneSegmentAlongTheBottomLine) {
    GameScene& scene = BuildScene();
    b2Body* floor = FindBody(b2Shape::e_edge, kFloorGroup);
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->GetType(), b2_staticBody);
    EXPECT_FLOAT_EQ(floor->GetPosition().x * kPtm, 9.f);
    EXPECT_FLOAT_EQ(floor->GetPosition().y * kPtm, 181.f);
    // The cast relies on FindBody having matched the shape type e_edge. The end points are
    // relative to the body at y 181, the height at which the wall chain ends.
    const auto& edge = static_cast<const b2EdgeShape&>(*floor->GetFixtureList()->GetShape());
    EXPECT_EQ(edge.m_vertex1, b2Vec2(0.f, 0.f));
    EXPECT_FLOAT_EQ(edge.m_vertex2.x * kPtm, 720.f);
    EXPECT_EQ(edge.m_vertex2.y, 0.f);
    EXPECT_EQ(floor->GetFixtureList()->GetDensity(), 0.f);
    // Walls, floor and the preview ball.
    EXPECT_EQ(scene.GetWorld()->GetBodyCount(), 3);
}

TEST_F(AssemblySceneTest, HudButtonsAndBarsSitInTheirPlaces) {
    GameScene& scene = BuildScene();
    const GameSceneHud& hud = scene.GetHud();
    // The drop and undo buttons are built along with the others but start hidden, so code that
    // needs them only has to show them.
    const struct {
        engine::MenuItemSprite* button;
        engine::Vec2 position;
        bool visible;
    } buttons[] = {{hud.ballSkinButton, {62.f, 1070.f}, true}, {hud.pauseButton, {664.f, 1070.f}, true},
                   {hud.thunderButton, {78.f, 83.f}, true},    {hud.extraBallsButton, {642.f, 83.f}, true},
                   {hud.dropButton, {360.f, 82.f}, false},     {hud.undoButton, {622.f, 82.f}, false}};
    for (const auto& b : buttons) {
        EXPECT_EQ(b.button->getParent(), hud.buttonMenu);
        EXPECT_EQ(b.button->getPosition(), b.position);
        EXPECT_EQ(b.button->isVisible(), b.visible);
        ASSERT_NE(b.button->getDisabledImage(), nullptr);
        // The pressed look is a grey tint on the selected image, so a button needs no separate
        // tint step when it is touched.
        EXPECT_EQ(b.button->getSelectedImage()->getColor(), engine::Color3B::GRAY);
    }
    // With the menu at the origin, the button positions above are also positions in the HUD layer.
    // Moving the menu would shift all six.
    EXPECT_EQ(hud.buttonMenu->getPosition(), engine::Vec2::ZERO);
    EXPECT_EQ(hud.buttonMenu->getParent(), scene.GetLayers().hudLayer);

    // These children are looked up by tag, so the tag is part of the contract: a label added under
    // another number would no longer be found this way.
    EXPECT_EQ(hud.thunderButton->getChildByTag(0), hud.thunderLabel);
    EXPECT_NE(hud.thunderLabel->getChildByTag(0), nullptr);  // the ruby badge
    EXPECT_EQ(hud.undoButton->getChildByTag(0), hud.undoPriceLabel);
    EXPECT_EQ(hud.undoPriceLabel->getPosition(), engine::Vec2(72.f, 30.f));
    // The two children share one place above the button and both start hidden, so at most one of
    // them should be shown at a time.
    for (int tag : {1, 2}) {
        ASSERT_NE(hud.dropButton->getChildByTag(tag), nullptr);
        EXPECT_FALSE(hud.dropButton->getChildByTag(tag)->isVisible());
        EXPECT_EQ(hud.dropButton->getChildByTag(tag)->getPosition(), engine::Vec2(-68.f, 65.f));
    }

    EXPECT_EQ(hud.controlBar->getPosition(), engine::Vec2(360.f, 100.f));
    EXPECT_EQ(hud.controlKnob->getParent(), hud.controlBar);
    EXPECT_EQ(hud.warningPanel->getPosition(), engine::Vec2(369.f, 586.f));
    EXPECT_EQ(hud.warningPanel->getLocalZOrder(), 100);
    EXPECT_FALSE(hud.warningPanel->isVisible());
}

// The score's caption stands clear of the ball-skin button on its left and of the digits that
// start on its right.
TEST_F(AssemblySceneTest, TheScoreCaptionStandsBetweenTheBallButtonAndTheDigits) {
    // The caption takes its size from its picture, so the sprite sheet has to be loaded before the
    // scene is built. Without the frames its bounding box would say nothing about the real layout.
    engine::FileUtils::getInstance()->setSearchPaths({AssetDir(), TANDRELLE_DEFAULT_ASSETS_DIR});
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames->addSpriteFramesWithFile("pList/3_ingame.plist"));
    GameScene& scene = BuildScene();
    const GameSceneHud& hud = scene.GetHud();
    engine::SpriteFrame* captionFrame = frames->getSpriteFrameByName("top_text_line.webp");
    ASSERT_NE(captionFrame, nullptr);
    const engine::Sprite* caption = nullptr;
    // The caption is recognised by its sprite frame among the children of the stage's top bar. If
    // several children used that frame, the last one would be measured.
    for (const auto& child : hud.stageTop.node->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
        if (sprite && sprite->getSpriteFrame() == captionFrame) caption = sprite;
    }
    ASSERT_NE(caption, nullptr);
    const engine::Rect box = caption->getBoundingBox();
    EXPECT_GE(box.size.width, 100.f) << "room for the caption's longest language";
    // The score label is anchored at the middle of its left edge, so its x, 234, is where the
    // digits begin and not the middle of the number.
    EXPECT_LT(box.getMaxX(), hud.stageTop.scoreLabel->getPosition().x);
    EXPECT_GT(box.getMinX(), hud.ballSkinButton->getBoundingBox().getMaxX());
}

TEST_F(AssemblySceneTest, EachModeHasATopBarAndTheStageGaugeCarriesThreeStarMarks) {
    GameScene& scene = BuildScene();
    const GameSceneHud& hud = scene.GetHud();
    EXPECT_TRUE(hud.stageTop.node->isVisible());
    // The bars of the other modes exist from the start and are only hidden, so choosing a mode is
    // a matter of visibility.
    for (engine::Node* top : {hud.classicTop.node, hud.hundredTop.node, hud.versusTop.node}) {
        EXPECT_EQ(top->getLocalZOrder(), -1);
        EXPECT_FALSE(top->isVisible());
    }
    EXPECT_EQ(hud.stageTop.scoreLabel->getPosition(), engine::Vec2(234.f, 1042.f));
    EXPECT_EQ(hud.stageTop.scoreLabel->getAnchorPoint(), engine::Vec2::ANCHOR_MIDDLE_LEFT);
    EXPECT_EQ(hud.stageTop.rowsLabel->getPosition(), engine::Vec2(605.f, 1042.f));
    EXPECT_EQ(hud.stageTop.rowsLabel->getAnchorPoint(), engine::Vec2::ANCHOR_MIDDLE_RIGHT);

    engine::ProgressTimer* gauge = hud.stageTop.scoreGauge;
    EXPECT_EQ(gauge->getPosition(), engine::Vec2(360.f, 1077.f));
    // A midpoint at x 0 with a change rate of (1, 0) makes the bar grow from its left end in width
    // only, at full height.
    EXPECT_EQ(gauge->getMidpoint(), engine::Vec2(0.f, 0.f));
    EXPECT_EQ(gauge->getBarChangeRate(), engine::Vec2(1.f, 0.f));
    // Tags 0 to 2 on the gauge match the indexes of the star arrays, so a mark can be reached
    // either way. The animation hangs under its mark and follows it when the mark moves.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(gauge->getChildByTag(i), hud.stageTop.starMarks[i]);
        EXPECT_EQ(hud.stageTop.starAnimations[i]->getParent(), hud.stageTop.starMarks[i]);
        EXPECT_FALSE(hud.stageTop.starAnimations[i]->isVisible());
    }

    const VersusTopNodes& versus = hud.versusTop;
    EXPECT_EQ(versus.timeGauge->getPosition(), engine::Vec2(380.f, 1096.f));
    // The name label has a fixed box, so a long name is laid out within 120 by 28 units and does
    // not set the label's size.
    EXPECT_EQ(versus.names[0]->getDimensions(), engine::Size(120.f, 28.f));
    EXPECT_EQ(versus.names[1]->getPosition(), engine::Vec2(538.f, 1045.f));
    EXPECT_EQ(versus.counts[0]->getBMFontSize(), 23.f);
    EXPECT_EQ(versus.counts[1]->getAnchorPoint(), engine::Vec2::ANCHOR_MIDDLE_RIGHT);
    EXPECT_EQ(versus.flags[1]->getPosition(), engine::Vec2(682.f, 1047.f));
    EXPECT_EQ(versus.balls[0]->getPosition(), engine::Vec2(308.f, 1047.f));
}

TEST_F(AssemblySceneTest, ThePreviewBallWaitsInTheBallLayerAndTheBoardStartsEmpty) {
    GameScene& scene = BuildScene();
    engine::PhysicsSprite* preview = scene.GetBall(0, false);
    ASSERT_NE(preview, nullptr);
    // The list must hold the preview ball and nothing else. It is ball 0, so balls made for a shot
    // need other numbers.
    EXPECT_EQ(scene.GetBallList(), std::vector<engine::PhysicsSprite*>{preview});
    EXPECT_EQ(GameScene::GetBallStatus(preview)->id, 0);
    EXPECT_EQ(scene.GetLayers().blockLayer->getChildrenCount(), 0u);
    for (const auto& queue : scene.GetStageState().Queues()) EXPECT_TRUE(queue.empty());
    // All cells of the undo snapshot are zero at first, so there is nothing to give back before a
    // first turn.
    for (const auto& column : scene.GetItemState().UndoSnapshot())
        for (int code : column) EXPECT_EQ(code, 0);
}

TEST_F(AssemblySceneTest, BallsTakeTheShapeOfTheSkinAndBounceWithoutFriction) {
    // Kinds 3 and 4 share a corner count, so this table does not tell their outlines apart. The
    // count for the circle is a filler that the circle branch never reads.
    const struct {
        int kind;
        b2Shape::Type type;
        int corners;
    } cases[] = {{0, b2Shape::e_circle, 0}, {1, b2Shape::e_polygon, 4}, {2, b2Shape::e_polygon, 3},
                 {3, b2Shape::e_polygon, 5}, {4, b2Shape::e_polygon, 5}};
    const std::vector<BallSkin>& skins = MetaInfo::GetInstance()->ballSkins;
    for (const auto& c : cases) {
        const auto skin = std::find_if(skins.begin(), skins.end(), [&](const BallSkin& s) { return s.kind == c.kind; });
        ASSERT_NE(skin, skins.end()) << c.kind;
        // The user stores a position in the skin list, not a kind, so the kind is searched for and
        // turned into its index. This happens before the scene is built, so that its balls are
        // made with the chosen skin.
        MainManager::GetInstance()->GetUser()->ballIndex = static_cast<int>(skin - skins.begin());
        GameScene& scene = BuildScene();
        // SetBall refuses a number that is already taken, and 0 belongs to the preview ball.
        // Number 7 is free, so the same call succeeds below.
        EXPECT_FALSE(scene.SetBall(0));  // the preview ball exists
        ASSERT_TRUE(scene.SetBall(7));
        engine::PhysicsSprite* ball = scene.GetBall(7, false);
        EXPECT_EQ(ball->getTag(), 7);
        const b2Body* body = ball->getB2Body();
        EXPECT_EQ(body->GetType(), b2_dynamicBody);
        EXPECT_EQ(body->GetGravityScale(), 0.f);
        const b2Fixture& fixture = *body->GetFixtureList();
        // Box2D takes the larger restitution of two touching fixtures, so 1 here gives a full
        // bounce even though the walls have 0. Friction is mixed as a root of the product, so zero
        // on the ball removes it from the contact.
        EXPECT_EQ(fixture.GetRestitution(), 1.f);
        EXPECT_EQ(fixture.GetFriction(), 0.f);
        EXPECT_EQ(fixture.GetDensity(), 1.f);
        EXPECT_EQ(fixture.GetFilterData().groupIndex, kBallGroup);
        ASSERT_EQ(fixture.GetType(), c.type) << c.kind;
        // The skin gives the diameter in layout units. Half of it is compared with the shape's
        // radius once that is turned back from metres.
        const float radius = skin->doubleRadius / 2.f;
        if (c.type == b2Shape::e_circle) {
            EXPECT_FLOAT_EQ(fixture.GetShape()->m_radius * kPtm, radius);
        } else {
            const auto& polygon = static_cast<const b2PolygonShape&>(*fixture.GetShape());
            EXPECT_EQ(polygon.m_count, c.corners) << c.kind;
        }
    }
}

TEST_F(AssemblySceneTest, SpritesKeptAfterTheSceneNoLongerPointIntoItsWorld) {
    GameScene& scene = BuildScene();
    ASSERT_TRUE(scene.SetBlock(Cell(2, 2), 10003));
    // The two strong references keep the sprites alive past the scene, which would otherwise free
    // them along with its layers.
    engine::RefPtr<engine::PhysicsSprite> block = scene.GetBlock(Cell(2, 2));
    engine::RefPtr<engine::PhysicsSprite> ball = scene.GetBall(0, false);
    // Destroying the scene takes the physics world and its bodies with it. A sprite that still
    // held its body pointer would then point at freed memory, so the pointer must be null by the
    // time this returns.
    scene_.reset();
    EXPECT_EQ(block->getB2Body(), nullptr);
    EXPECT_EQ(ball->getB2Body(), nullptr);
}

TEST_F(AssemblySceneTest, CreateSceneHoldsOneSetUpLayer) {
    // The map gives 21 balls and one block. Its entry {0, 6, 10001} is expected at column 6, row 1
    // of the board once the layer has been set up.
    WriteStageMap(3, 21, game_testing::MapRows(1, {{0, 6, 10001}}));
    // Goes through the same entry point as the game instead of the fixture's builder, so it also
    // proves that no further set-up call is needed before the layer is used.
    engine::RefPtr<engine::Scene> scene = GameScene::createScene(GameMode::Stage, 3, "", -1);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    auto* layer = dynamic_cast<GameScene*>(scene->getChildren().front().get());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->GetStageState().StageNumber(), 3);
    EXPECT_EQ(layer->GetShotState().BallCount(), 21);
    EXPECT_NE(layer->GetBlock(Cell(6, 1)), nullptr);
}

}  // namespace
