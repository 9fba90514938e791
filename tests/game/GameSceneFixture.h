#pragma once
// Shared set-up of the play-scene tests: the fresh engine and managers of GameTestFixture, small
// map files written into the test's asset folder, sprite frames registered by name so that
// tests can tell which picture a sprite shows, and the scene under test.

#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "engine/director/Director.h"
#include "engine/sprites/PhysicsSprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "game/GameScene.h"

namespace game_testing {

inline std::string JsonIntList(const std::vector<int>& values) {
    std::string text = "[";
    for (size_t i = 0; i < values.size(); ++i) text += (i ? "," : "") + std::to_string(values[i]);
    return text + "]";
}

// A map file of block codes, 13 per row, top row first.
inline std::string MapFileJson(int ballCount, int hardBlockIndex, const std::vector<int>& codes) {
    std::vector<int> kinds, hitPoints;
    for (int code : codes) {
        kinds.push_back(code / 10000);
        hitPoints.push_back(code % 10000);
    }
    return "{\"ballCount\":" + std::to_string(ballCount) + ",\"hardBlockIndex\":" + std::to_string(hardBlockIndex) +
           ",\"blockKindList\":" + JsonIntList(kinds) + ",\"blockHpList\":" + JsonIntList(hitPoints) + "}";
}

// One hard-block entry: board row, board column, kind.
struct HardEntry {
    int row, column, kind;
};

// Rows of 13 codes (top row first), all 0 but the given cells. Cells are (map row, column).
struct MapCell {
    int row, column, code;
};
inline std::vector<int> MapRows(int rowCount, const std::vector<MapCell>& cells) {
    std::vector<int> codes(static_cast<size_t>(rowCount) * kBoardColumns, 0);
    for (const MapCell& cell : cells) codes[static_cast<size_t>(cell.row) * kBoardColumns + cell.column] = cell.code;
    return codes;
}

inline board::Cell Cell(int x, int y) { return {x, y}; }

class GameSceneFixture : public GameTestFixture {
protected:
    void TearDown() override {
        scene_.reset();
        GameTestFixture::TearDown();
    }

    // A built scene that has not been set up and is not running.
    GameScene& BuildScene() {
        scene_ = GameScene::create();
        return *scene_;
    }

    // The play scene of a mode, running as the director's scene (one frame has not run yet).
    GameScene& RunScene(GameMode mode, int number, const std::string& text = "", int ballIndex = -1) {
        engine::RefPtr<engine::Scene> scene = GameScene::createScene(mode, number, text, ballIndex);
        engine::Director::getInstance()->runWithScene(scene.get());
        scene_ = dynamic_cast<GameScene*>(scene->getChildren().front().get());
        return *scene_;
    }

    void WriteStageMap(int number, int ballCount, const std::vector<int>& codes, int hardBlockIndex = 0) {
        WriteAsset("mapData/mapData_N" + std::to_string(number) + ".txt", MapFileJson(ballCount, hardBlockIndex, codes));
    }
    void WriteHundredMap(int number, int ballCount, const std::vector<int>& codes) {
        WriteAsset("mapData/mapData_H" + std::to_string(number) + ".txt", MapFileJson(ballCount, 0, codes));
    }
    void WriteHardBlockList(const std::vector<std::vector<HardEntry>>& layouts) {
        std::string text = "{\"blockHardList\":[";
        for (size_t i = 0; i < layouts.size(); ++i) {
            text += i ? ",[" : "[";
            for (size_t j = 0; j < layouts[i].size(); ++j) {
                const HardEntry& e = layouts[i][j];
                text += (j ? "," : "") + JsonIntList({e.row, e.column, e.kind});
            }
            text += "]";
        }
        WriteAsset("mapData/hardBlockList.txt", text + "]}");
    }

    // Registers an empty frame under the name, so sprites made from it can be told apart.
    engine::SpriteFrame* RegisterFrame(const std::string& name) {
        auto frame = engine::SpriteFrame::create(nullptr, engine::Rect(0.f, 0.f, 10.f, 10.f));
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(frame.get(), name);
        return frame.get();
    }

    GameScene& Scene() { return *scene_; }
    const BlockStatus* StatusAt(int x, int y) { return GameScene::GetBlockStatus(scene_->GetBlock(Cell(x, y))); }
    std::vector<b2Body*> Bodies() const {
        std::vector<b2Body*> bodies;
        for (b2Body* body = scene_->GetWorld()->GetBodyList(); body; body = body->GetNext()) bodies.push_back(body);
        return bodies;
    }

    engine::RefPtr<GameScene> scene_;
};

}  // namespace game_testing
