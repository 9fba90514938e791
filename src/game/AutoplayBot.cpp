/*
 * Plays the game through a simulated finger, so shots take the same touch path as a player's.
 * Update is a small state machine to be called once a frame: it finishes a held touch first, then
 * deals with a continue offer, and only then looks for a play scene ready for a shot. The angle
 * comes from the shot search if the bot was built with one, else from AutoplayAim, and is turned
 * into a point on the board's touch area.
 */
#include "game/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/PhysicsSprite.h"
#include "game/AutoplayAim.h"
#include "game/GameScene.h"
#include "popups/ContinuePopup.h"

namespace {

constexpr const char* kLogTag = "AutoplayBot";
constexpr float kTouchDistance = 300.f;  // design units from the launcher, when the board allows
constexpr float kEdgeShare = 0.8f;       // at most this share of the way to the touch area's edge
constexpr int kOfferSettleFrames = 60;  // the offer has opened and its button takes touches

// How far a ray from `from` (inside the rectangle) runs before it leaves it.
float DistanceToEdge(const engine::Rect& rect, const engine::Vec2& from, const engine::Vec2& direction) {
    float distance = std::numeric_limits<float>::max();
    // Each axis the ray moves along gives the distance to the edge it heads for, and the nearer
    // wins; an axis with no movement is skipped, which avoids dividing by zero. From (100, 50) in
    // a 200 by 400 area at the origin, direction (0.6, 0.8) gives about 167 across and 437.5 up,
    // so 167.
    if (direction.x > 0.f) distance = std::min(distance, (rect.getMaxX() - from.x) / direction.x);
    if (direction.x < 0.f) distance = std::min(distance, (rect.getMinX() - from.x) / direction.x);
    if (direction.y > 0.f) distance = std::min(distance, (rect.getMaxY() - from.y) / direction.y);
    if (direction.y < 0.f) distance = std::min(distance, (rect.getMinY() - from.y) / direction.y);
    return std::max(0.f, distance);
}

// The touch area's rectangle in world coordinates.
engine::Rect WorldRect(const engine::Node& area) {
    const engine::Vec2 bottomLeft = area.convertToWorldSpace(engine::Vec2::ZERO);
    const engine::Vec2 topRight = area.convertToWorldSpace(area.getContentSize().toVec2());
    return engine::Rect(bottomLeft, engine::Size(topRight.x - bottomLeft.x, topRight.y - bottomLeft.y));
}

}  // namespace

AutoplayBot::AutoplayBot(uint32_t seed) : random_(seed) {}

AutoplayBot::AutoplayBot(uint32_t seed, ShotSearchSettings strong) : random_(seed) {
    // Whether search_ holds a value is what ChooseAngle goes by, so this constructor alone
    // switches the bot to the search.
    search_.emplace(strong, kAimFrames);
}

float AutoplayBot::ChooseAngle(const GameScene& scene) {
    return search_ ? search_->ChooseAngle(scene) : AutoplayAim::ChooseAngle(scene, random_);
}

void AutoplayBot::Update() {
    if (finger_.isDown()) {
        // The finger rests for kAimFrames updates: a count of 3 holds on the first two and lets go
        // on the third.
        if (--aimFramesLeft_ > 0) return;
        finger_.release();
        ++shotCount_;
        // The next shot waits for a later update, once the scene has had the release.
        return;
    }
    // An offer on screen blocks aiming even while the bot is still waiting to press it.
    if (ContinueWhenOffered()) return;
    GameScene* scene = RunningGameScene();
    if (!scene || !IsWaitingForShot(*scene)) return;
    const float angle = ChooseAngle(*scene);
    engine::Log::debug(kLogTag, "shot %d at %.4f rad", shotCount_ + 1, angle);
    finger_.press(TouchPointFor(*scene, angle));
    aimFramesLeft_ = kAimFrames;
}

bool AutoplayBot::IsWaitingForShot(const GameScene& scene) {
    const GamePhaseState& phase = scene.GetPhaseState();
    const GamePauseState& pause = scene.GetPauseState();
    // Every condition must hold, as a touch at any other moment would not start a fresh aim.
    return phase.Started() && phase.Ready() && !scene.GetShotState().PlayActive() && !scene.GetAimState().Aiming() &&
           !scene.GetScoreState().HasEnded() && !pause.Holds();
}

// The scene aims from the launcher towards the finger in world coordinates.
engine::Vec2 AutoplayBot::TouchPointFor(const GameScene& scene, float angle) {
    const engine::Vec2 launcher = scene.convertToWorldSpace(scene.GetAimState().LaunchPoint());
    const engine::Vec2 direction(std::cos(angle), std::sin(angle));
    // With 200 units to the edge the finger goes 160 out; with 1000 it stops at 300. Staying short
    // of the edge keeps the touch inside the area at flat angles too.
    const float reach = DistanceToEdge(WorldRect(*scene.GetHud().boardTouchArea), launcher, direction);
    return launcher + direction * std::min(kTouchDistance, reach * kEdgeShare);
}

bool AutoplayBot::ContinueWhenOffered() {
    // With no continues left the offer is not even looked for, and Update carries on as if there
    // were none.
    const ContinuePopup* offer = continuesLeft_ > 0 ? ShownContinueOffer() : nullptr;
    if (!offer) {
        // Resets the wait, so the next offer gets its full settling time.
        offerFrames_ = 0;
        return false;
    }
    // Returns true for the first 59 updates to hold Update back; the 60th goes on to press.
    if (++offerFrames_ < kOfferSettleFrames) return true;
    const engine::Node* button = offer->GetContinueButton();
    // The anchor point is in the button's own coordinates, so converting it gives the button's
    // place in the world.
    finger_.tap(button->convertToWorldSpace(button->getAnchorPointInPoints()));
    // The decrement sits in the argument, so this line also spends the continue and cannot simply
    // be removed with the logging.
    engine::Log::debug(kLogTag, "continue pressed, %d left", --continuesLeft_);
    // If the offer is still there after the tap, a whole new wait passes before the next one.
    offerFrames_ = 0;
    return true;
}

const ContinuePopup* AutoplayBot::ShownContinueOffer() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return nullptr;
    // Searches direct children only; a popup nested deeper would not be found.
    for (const auto& child : running->getChildren())
        if (auto* offer = dynamic_cast<const ContinuePopup*>(child.get())) return offer;
    return nullptr;
}

// Null whenever another screen runs, which lets Update be called throughout the program and idle
// outside play.
GameScene* AutoplayBot::RunningGameScene() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return nullptr;
    for (const auto& child : running->getChildren())
        if (auto* scene = dynamic_cast<GameScene*>(child.get())) return scene;
    return nullptr;
}
