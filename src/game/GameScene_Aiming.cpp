// Aiming and launch: where the launcher stands.

#include <algorithm>
#include <string>

#include "core/MainManager.h"
#include "core/MetaInfo.h"
#include "engine/sprites/Sprite.h"
#include "game/GameScene.h"

namespace {

constexpr float kUnchangedX = -1.f;
constexpr int kUnchangedCount = -1;

}  // namespace

// The balls rest just above the floor line.
void GameScene::SetBallData(int count, float x) {
    if (count != kUnchangedCount) counters_.ballCount = count;
    const int r = main_->GetBallDoubleRadius(-1) / 2;
    const float floorY = meta_->boardOrigin.y + r + 1;
    aim_.launchPoint.y = floorY;
    aim_.nextLaunchPoint.y = floorY;
    if (x != kUnchangedX) {
        aim_.launchPoint.x = std::clamp(x, GetLaunchMinX(), GetLaunchMaxX());
        aim_.nextLaunchPoint.x = aim_.launchPoint.x;
    }
    const std::string ballImage = main_->GetBallImage(-1, 1);
    hud_.launcherBall->setSpriteFrame(ballImage);
    hud_.nextLaunchMarker->setSpriteFrame(ballImage);
}

float GameScene::GetLaunchMinX() const {
    const int r = main_->GetBallDoubleRadius(-1) / 2;
    return GetBlockPos({0.f, 0.f}).x + r + 1;
}

float GameScene::GetLaunchMaxX() const {
    const int r = main_->GetBallDoubleRadius(-1) / 2;
    return GetBlockPos({kBoardColumns - 1.f, 0.f}).x + meta_->cellSize.width - r - 1;
}
