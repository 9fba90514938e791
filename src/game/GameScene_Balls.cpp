// The balls: each a dynamic body shaped like the player's ball skin, bound to a sprite in the
// ball layer whose tag is the ball's id. Id 0 is the preview ball of the guide line.

#include <cmath>
#include <memory>
#include <numbers>

#include "core/MainManager.h"
#include "engine/base/Log.h"
#include "engine/sprites/PhysicsScale.h"
#include "engine/sprites/PhysicsSprite.h"
#include "game/GameScene.h"
#include "game/PhysicsBodies.h"

namespace {

constexpr int kBallZOrder = 0;

// Skin kinds: a circle, a square, a triangle, and two pentagon families.
enum BallShapeKind { kCircleBall = 0, kSquareBall = 1, kTriangleBall = 2 };

// The regular polygon with this many corners on the circle of radius r, the first corner on top.
b2PolygonShape RegularPolygon(int corners, float radius) {
    b2Vec2 points[b2_maxPolygonVertices];
    for (int k = 0; k < corners; ++k) {
        const float angle = std::numbers::pi_v<float> / 2.f + 2.f * std::numbers::pi_v<float> * k / corners;
        points[k] = {radius * std::cos(angle), radius * std::sin(angle)};
    }
    b2PolygonShape shape;
    shape.Set(points, corners);
    return shape;
}

std::unique_ptr<b2Shape> CreateBallShape(int skinKind, float radius) {
    switch (skinKind) {
        case kCircleBall: {
            auto circle = std::make_unique<b2CircleShape>();
            circle->m_radius = radius;
            return circle;
        }
        case kSquareBall: {
            auto square = std::make_unique<b2PolygonShape>();
            square->SetAsBox(radius, radius);
            return square;
        }
        case kTriangleBall: return std::make_unique<b2PolygonShape>(RegularPolygon(3, radius));
        default: return std::make_unique<b2PolygonShape>(RegularPolygon(5, radius));
    }
}

}  // namespace

BallStatus* GameScene::GetBallStatus(const engine::Node* ball) {
    const auto* sprite = dynamic_cast<const engine::PhysicsSprite*>(ball);
    if (!sprite || !sprite->getB2Body()) return nullptr;
    return reinterpret_cast<BallStatus*>(sprite->getB2Body()->GetUserData().pointer);
}

bool GameScene::SetBall(int id) {
    if (layers_.ballLayer->getChildByTag(id)) return false;
    if (world_->IsLocked()) {
        engine::Log::debug("GameScene", "ball %d cannot be created during the physics step", id);
        return false;
    }
    b2Body* body = CreateBallBody();
    auto* status = new BallStatus;
    status->id = id;
    body->GetUserData().pointer = reinterpret_cast<uintptr_t>(status);

    auto ball = engine::PhysicsSprite::create();
    ball->setB2Body(body);
    ball->setPTMRatio(engine::PTM_RATIO);
    layers_.ballLayer->addChild(ball.get(), kBallZOrder, id);
    return true;
}

// A bouncing body at the launch point that never touches other balls and keeps its speed.
b2Body* GameScene::CreateBallBody() {
    b2Body* body = CreateBodyAt(*world_, b2_dynamicBody, aim_.LaunchPoint());
    body->SetGravityScale(0.f);
    const float radius = main_->GetBallDoubleRadius(-1) / 2.f / engine::PTM_RATIO;
    AddFixture(body, *CreateBallShape(main_->GetBallKind(-1), radius), 1.f, 1.f, kBallGroup);
    return body;
}

engine::PhysicsSprite* GameScene::GetBall(int id, bool create) {
    if (create) SetBall(id);
    return layers_.ballLayer->getChildByTag<engine::PhysicsSprite>(id);
}

std::vector<engine::PhysicsSprite*> GameScene::GetBallList() const {
    std::vector<engine::PhysicsSprite*> balls;
    for (const auto& child : layers_.ballLayer->getChildren())
        if (auto* ball = dynamic_cast<engine::PhysicsSprite*>(child.get())) balls.push_back(ball);
    return balls;
}
