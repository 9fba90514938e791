// The contact callbacks, called by Box2D inside the world step. They only flag balls, record
// damage on block records and append to the scene's lists; blocks break and balls warp or leave
// afterwards, outside the step, so no body is created or destroyed while the world is locked.
//
// Balls pass through the item blocks (they still register a touch) and through the floor line.
// The preview ball of the guide line damages nothing; it counts its contacts instead.

#include <cmath>
#include <numbers>

#include "core/MainManager.h"
#include "core/MetaInfo.h"
#include "engine/base/Random.h"
#include "game/CollisionGroup.h"
#include "game/GameScene.h"

namespace {

constexpr float kStoppedSpeed = 1.1920929e-7f;
constexpr float kSpreadMinAngle = std::numbers::pi_v<float> / 12.f;  // a spread block sends balls upwards
constexpr float kSpreadMaxAngle = 11.f * std::numbers::pi_v<float> / 12.f;

int16_t GroupOf(const b2Fixture* fixture) { return fixture->GetFilterData().groupIndex; }

// Box2D has no const access to a body's user data; the record is only read from here.
uintptr_t RecordOf(const b2Fixture* fixture) {
    return const_cast<b2Body*>(fixture->GetBody())->GetUserData().pointer;
}

BallStatus* BallStatusOf(const b2Fixture* fixture) { return reinterpret_cast<BallStatus*>(RecordOf(fixture)); }

BlockStatus* BlockStatusOf(const b2Fixture* fixture) {
    if (GroupOf(fixture) != kBlockGroup) return nullptr;
    return reinterpret_cast<BlockStatus*>(RecordOf(fixture));
}

bool IsItemBlock(const b2Fixture* fixture) {
    const BlockStatus* block = BlockStatusOf(fixture);
    return block && IsItemKind(block->kind);
}

// Runs action(ball, other) for each side of the contact that is a ball with its record.
template <typename Action>
void ForEachBall(b2Contact* contact, Action action) {
    if (contact->GetManifold()->pointCount == 0) return;
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    if (GroupOf(a) == kBallGroup && BallStatusOf(a)) action(a, b);
    if (GroupOf(b) == kBallGroup && BallStatusOf(b)) action(b, a);
}

b2Vec2 Normalised(b2Vec2 v) {
    v.Normalize();
    return v;
}

}  // namespace

void GameScene::BeginContact(b2Contact* contact) {
    ForEachBall(contact, [this, contact](b2Fixture* ball, const b2Fixture* other) {
        OnBallContactBegins(contact, ball, other);
    });
}

void GameScene::EndContact(b2Contact*) {}

void GameScene::PreSolve(b2Contact* contact, const b2Manifold*) {
    ForEachBall(contact, [this, contact](const b2Fixture* ball, const b2Fixture* other) {
        OnBallPreSolve(contact, ball, other);
    });
}

void GameScene::PostSolve(b2Contact* contact, const b2ContactImpulse*) {
    ForEachBall(contact, [this](b2Fixture* ball, const b2Fixture* other) { OnBallPostSolve(ball, other); });
}

void GameScene::OnBallContactBegins(b2Contact* contact, b2Fixture* ball, const b2Fixture* other) {
    BallStatus& ballStatus = *BallStatusOf(ball);
    if (BlockStatus* block = BlockStatusOf(other); block && shot_.PlayActive())
        RecordBlockContact(ball->GetBody(), ballStatus, *block);
    if (GroupOf(other) == kFloorGroup) {
        // The ball is handed back by the next processing of the warp list.
        ballStatus.landed = true;
        if (shot_.PlayActive()) shot_.QueueWarp(ballStatus.id);
        contact->SetEnabled(false);
    }
    if (!shot_.PlayActive() && ballStatus.guideContacts == 0) CountGuideContact(ballStatus, other);
}

// Damage counts the balls the body stands for; item blocks also count the touches themselves.
void GameScene::RecordBlockContact(b2Body* ball, BallStatus& ballStatus, BlockStatus& block) {
    if (IsItemKind(block.kind)) {
        ++block.triggerValue;
        if (block.kind != BlockKind::Warp01 && block.kind != BlockKind::Warp02) block.used = true;
    }
    if (block.kind == BlockKind::Spread) {
        const float angle = engine::Random::floatInRange(kSpreadMinAngle, kSpreadMaxAngle);
        ball->SetLinearVelocity(meta_->ballSpeed * b2Vec2(std::cos(angle), std::sin(angle)));
    }
    if (block.kind == BlockKind::Warp01) {
        ballStatus.warp = true;
        shot_.QueueWarp(ballStatus.id);
    }
    block.pendingDamage += ballStatus.groupSize;
    stage_.MarkDamaged(block.cell);
}

// With the guide-line setting on the line ends at the first solid thing it meets; with it off it
// runs through the blocks to the first wall.
void GameScene::CountGuideContact(BallStatus& ballStatus, const b2Fixture* other) const {
    const bool counts = main_->GetGuideLine() ? !IsItemBlock(other) : GroupOf(other) == kWallGroup;
    if (counts) ++ballStatus.guideContacts;
}

void GameScene::OnBallPreSolve(b2Contact* contact, const b2Fixture* ball, const b2Fixture* other) const {
    const BallStatus& ballStatus = *BallStatusOf(ball);
    const bool passes = (!shot_.PlayActive() && ballStatus.guideContacts > 1) ||
                        (!shot_.PlayActive() && !main_->GetGuideLine() && GroupOf(other) != kWallGroup) ||
                        IsItemBlock(other);
    if (passes) contact->SetEnabled(false);
}

// Every bounce leaves the ball at the launch speed. After angleFixTime of shot time a ball on an
// axis-parallel path is nudged off it now and then.
void GameScene::OnBallPostSolve(b2Fixture* ball, const b2Fixture* other) const {
    b2Body* body = ball->GetBody();
    b2Vec2 direction = Normalised(body->GetLinearVelocity());
    if (shot_.ShotTime() >= meta_->angleFixTime) direction = RevisionAngle(direction);
    if (direction.Length() < kStoppedSpeed) direction = Normalised(body->GetPosition() - other->GetBody()->GetPosition());
    body->SetLinearVelocity(meta_->ballSpeed * direction);
}
