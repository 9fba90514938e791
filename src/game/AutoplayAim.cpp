/*
 * Rates launch angles by following a ball's straight legs through the physics world. ChooseAngle
 * draws the candidates and keeps the best; ScoreAngle casts one ray per leg, adds up what it meets
 * and mirrors the direction for the next. The world is not changed along the way, so a block
 * struck on two legs counts twice. World coordinates are in metres, hence the conversions at the
 * start of a trace.
 */
#include "game/AutoplayAim.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/MainManager.h"
#include "core/MetaInfo.h"
#include "engine/sprites/PhysicsScale.h"
#include "game/CollisionGroup.h"
#include "game/GameScene.h"
#include "game/PhysicsBodies.h"

namespace {

constexpr float kRayLength = 100.f;  // metres: longer than any straight path across the board
constexpr float kLowRowWeight = 2.f;  // a hit in row 0 counts 1 + this, in the top row about 1
constexpr float kBombBonus = 1.f;
// As much as an ordinary block halfway up the rows: 1 + 2 * 0.5.
constexpr float kAddBallValue = 2.f;

const BlockStatus* BlockOf(b2Fixture* fixture) {
    // The group test must come before the cast: only a block's body is known to carry a
    // BlockStatus in its user data.
    if (fixture->GetFilterData().groupIndex != kBlockGroup) return nullptr;
    return reinterpret_cast<const BlockStatus*>(fixture->GetBody()->GetUserData().pointer);
}

// The first solid surface along a ray, and the item blocks (which balls pass through) before it.
class RayHit : public b2RayCastCallback {
public:
    // Box2D reports fixtures in no set order, and the return value steers the rest of the cast: -1
    // ignores this fixture, 1 goes on at full length, and the fraction cuts the ray here. Each
    // later surface is therefore nearer and overwrites the fields, leaving the nearest at the end.
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        const int16_t group = fixture->GetFilterData().groupIndex;
        if (group == kBallGroup) return -1.f;
        const BlockStatus* block = BlockOf(fixture);
        if (block && IsItemKind(block->kind)) {
            // A nearer surface may still turn up, so the distance is kept and PassedItems sorts it
            // out after the cast: with a surface at 0.3, an item at 0.2 counts and one at 0.5 does
            // not.
            passed_.push_back({fraction, block});
            return 1.f;
        }
        found = true;
        this->point = point;
        this->normal = normal;
        this->fraction = fraction;
        this->block = block;
        floor = group == kFloorGroup;
        return fraction;
    }

    // The item blocks the ray passed before its surface.
    std::vector<const BlockStatus*> PassedItems() const {
        std::vector<const BlockStatus*> items;
        for (const auto& [at, item] : passed_)
            if (!found || at < fraction) items.push_back(item);
        return items;
    }

    // The fields below describe a surface only when this is true; block stays null for a wall or
    // the floor.
    bool found = false;
    bool floor = false;
    b2Vec2 point{0.f, 0.f};
    b2Vec2 normal{0.f, 0.f};
    float fraction = 1.f;
    const BlockStatus* block = nullptr;

private:
    std::vector<std::pair<float, const BlockStatus*>> passed_;
};

float HitValue(const BlockStatus& block) {
    if (!IsOrdinaryKind(block.kind)) return 0.f;
    // 1 in row 0, falling to 0 at row kBoardRows - 2 and clamped above it. A bomb in row 0 is thus
    // worth 1 + 2 + 1 = 4.
    const float lowness = 1.f - std::clamp(static_cast<float>(block.cell.row) / (kBoardRows - 2.f), 0.f, 1.f);
    return 1.f + kLowRowWeight * lowness + (IsBombKind(block.kind) ? kBombBonus : 0.f);
}

}  // namespace

float AutoplayAim::ScoreAngle(const GameScene& scene, float angle) {
    const b2World* world = scene.GetWorld();
    const float radius = MainManager::GetInstance()->GetBallDoubleRadius(-1) / 2.f / engine::PTM_RATIO;
    b2Vec2 position = ToMetres(scene.GetAimState().LaunchPoint());
    b2Vec2 direction(std::cos(angle), std::sin(angle));
    float score = 0.f;
    for (int bounce = 0; bounce < kMaxBounces; ++bounce) {
        RayHit hit;
        world->RayCast(&hit, position, position + kRayLength * direction);
        for (const BlockStatus* item : hit.PassedItems())
            if (FamilyOf(item->kind) == BlockFamily::AddBall) score += kAddBallValue;
        // Comes after the items, so those passed on the last leg down to the floor still count.
        if (!hit.found || hit.floor) break;
        if (hit.block) score += HitValue(*hit.block);
        // Bounce like the ball: mirrored at the surface, its centre a radius away from it.
        direction -= 2.f * b2Dot(direction, hit.normal) * hit.normal;
        // A direction of (0.6, 0.8) meeting a ceiling with normal (0, -1) goes on as (0.6, -0.8).
        // Starting a radius off the surface also keeps the next ray from meeting it again at once.
        position = hit.point + radius * hit.normal;
    }
    return score;
}

float AutoplayAim::ChooseAngle(const GameScene& scene, std::mt19937& random) {
    const float low = MetaInfo::GetInstance()->minAimAngle;
    const float high = std::numbers::pi_v<float> - low;
    // 48 angles have 47 gaps between them, so the first and last fall on the limits before the
    // nudge.
    const float spacing = (high - low) / (kCandidateCount - 1);
    std::uniform_real_distribution<float> nudge(-spacing / 2.f, spacing / 2.f);

    float bestAngle = std::numbers::pi_v<float> / 2.f;
    // Below any real score, so the first candidate is taken even when every path is worth 0.
    float bestScore = -1.f;
    for (int i = 0; i < kCandidateCount; ++i) {
        // The nudge could push the two end angles past the limits.
        const float angle = std::clamp(low + i * spacing + nudge(random), low, high);
        const float score = ScoreAngle(scene, angle);
        if (score > bestScore) {
            bestScore = score;
            bestAngle = angle;
        }
    }
    return bestAngle;
}
