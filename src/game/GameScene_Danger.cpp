// The danger warning: a looping animation over the board while blocks stand in the two bottom
// rows (in versus, while the match is about to run out), announced once by its sound.

#include "audio/AudioManager.h"
#include "core/MetaInfo.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/GameScene.h"

namespace {

constexpr const char* kDangerSound = "06";
constexpr int kDangerRowLimit = 1;  // blocks in rows 0 and 1 are about to reach the bottom

}  // namespace

bool GameScene::IsInDanger() const {
    if (stage_.Mode() == GameMode::Multi) return versus_.RemainingVersusTime() < meta_->versusWarningTime;
    return GetBoard().HasBlockUpToRow(kDangerRowLimit);
}

void GameScene::ShowWaringPanel() {
    if (!IsInDanger()) {
        HideWaringPanel();
        return;
    }
    engine::SkeletonAnimation* panel = hud_.warningPanel;
    if (panel->isVisible()) return;
    audio_->playEffect(kDangerSound, false);
    panel->setVisible(true);
    panel->setAnimation(0, stage_.Mode() == GameMode::Multi ? "multi" : "normal", true);
}

void GameScene::HideWaringPanel() { hud_.warningPanel->setVisible(false); }
