#pragma once
// Shared set-up of the block-hit, special-block and turn-advance tests: a running play scene on
// an empty stage board (the map holds no blocks, the hard-block layout is empty), the game's
// sound effects as silent files so the recording backend hears every effect played, and small
// views of the board, the float layer and the effect layer.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "AudioTestSupport.h"
#include "GameSceneFixture.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/Label.h"
#include "popups/ContinuePopup.h"

namespace game_testing {

inline constexpr float kFrame = 1.f / 60.f;
inline constexpr int kEmptyRows = 13;

class BlockBoardFixture : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        engine::Random::seed(7);
        for (const char* effect : {"01", "02", "03", "04", "06"})
            WriteAsset(AudioManager::GetInstance()->EffectPath(effect), MakeSilentWav(0.1f));
        WriteHardBlockList({{}});
    }

    // A skeletal animation file whose animations last the given seconds and draw nothing.
    void WriteAnimation(const std::string& file, const std::vector<std::pair<std::string, float>>& animations) {
        std::string json = "{\"animations\":[";
        for (size_t i = 0; i < animations.size(); ++i)
            json += (i ? "," : "") + std::string("{\"name\":\"") + animations[i].first +
                    "\",\"duration\":" + std::to_string(animations[i].second) + ",\"parts\":[]}";
        WriteAsset("spine/" + file + ".json", json + "]}");
        WriteAsset("spine/" + file + ".atlas", "page " + file + ".png 1 1\n");
    }

    // The stage's map: rows of codes, top row first; rows beyond the 13 of the board wait in
    // the column queues.
    GameScene& StartStage(const std::vector<MapCell>& cells = {}, int rows = kEmptyRows, int ballCount = 40,
                          GameMode mode = GameMode::Stage) {
        WriteStageMap(1, ballCount, MapRows(rows, cells));
        for (int n = 1; n <= 20; ++n) WriteHundredMap(n, ballCount, MapRows(rows, cells));
        GameScene& scene = RunScene(mode, 1, "kr|me|us|you");
        scene.Refresh_BlockList();
        scene.Refresh();  // the HUD as the first frames show it: the launcher in its place
        return scene;
    }

    // Places a block and gives it its picture, as the next frame would.
    BlockStatus* Place(int x, int y, BlockKind kind, int hp = 0) {
        EXPECT_TRUE(Scene().SetBlock(Cell(x, y), BlockCode(kind, hp))) << x << "," << y;
        Scene().Refresh_BlockList();
        return Record(x, y);
    }

    // The state record of the block whose origin is the cell, wherever its sprite stands.
    BlockStatus* Record(int x, int y) const {
        for (const auto& child : scene_->GetLayers().blockLayer->getChildren())
            if (BlockStatus* status = GameScene::GetBlockStatus(child.get()); status && status->cell == Cell(x, y))
                return status;
        return nullptr;
    }
    int BlockCount() const { return static_cast<int>(scene_->GetBlockList({}).size()); }

    void Hit(int x, int y, int amount) { EXPECT_TRUE(Scene().DamageBlock(Cell(x, y), amount)) << x << "," << y; }
    void Resolve() { Scene().Refresh_BlockList(); }

    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(kFrame);
    }

    // Score labels on the float layer, in the order the breaks showed them.
    std::vector<engine::Label*> ScoreLabels() const {
        std::vector<engine::Label*> labels;
        for (const auto& child : scene_->GetLayers().floatLayer->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child.get()); label && child->getTag() == 14)
                labels.push_back(label);
        return labels;
    }
    std::vector<std::string> ScoreTexts() const {
        std::vector<std::string> texts;
        for (const engine::Label* label : ScoreLabels()) texts.push_back(label->getString());
        return texts;
    }
    // The centre of the cell, where a 1 x 1 block's score label starts.
    static engine::Vec2 CellCentre(int x, int y) { return GameScene::GetBlockPos(Cell(x, y)) + engine::Vec2(27.f, 27.f); }

    int DebrisCount() const {
        int count = 0;
        for (const auto& child : scene_->GetLayers().floatLayer->getChildren())
            count += child->getTag() == 14 && dynamic_cast<engine::Sprite*>(child.get()) ? 1 : 0;
        return count;
    }

    std::vector<engine::Node*> EffectsTagged(int tag) const {
        std::vector<engine::Node*> effects;
        for (const auto& child : scene_->GetLayers().effectLayer->getChildren())
            if (child->getTag() == tag) effects.push_back(child.get());
        return effects;
    }
    // The animations playing on the effect layer under the tag, in the order they were added.
    std::vector<std::string> AnimationsTagged(int tag) const {
        std::vector<std::string> names;
        for (engine::Node* effect : EffectsTagged(tag))
            if (auto* animation = dynamic_cast<engine::SkeletonAnimation*>(effect))
                names.push_back(animation->getCurrentAnimationName(0));
        return names;
    }

    // How often the effect was played since the last ClearSounds.
    int Plays(const std::string& effect) const {
        const std::string path = AudioManager::GetInstance()->EffectPath(effect);
        int count = 0;
        for (const std::string& played : PathsOf(*AudioRecorder(), engine::RecordingAudioBackend::CallType::PLAY))
            count += played == path ? 1 : 0;
        return count;
    }
    void ClearSounds() {
        AudioRecorder()->clear();
        AudioManager::GetInstance()->clearEffectDelay();
    }

    bool ContinueOffered() const {
        for (const auto& child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (dynamic_cast<ContinuePopup*>(child.get())) return true;
        return false;
    }
};

}  // namespace game_testing
