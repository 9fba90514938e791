// The board: cells and their positions and tags, the kind table, creating blocks with their
// physics bodies, finding and listing blocks, clearing the board and the hit-point colour ramp.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>

#include "core/MetaInfo.h"
#include "engine/base/Log.h"
#include "engine/sprites/PhysicsScale.h"
#include "engine/sprites/PhysicsSprite.h"
#include "game/GameScene.h"
#include "game/PhysicsBodies.h"

namespace {

constexpr const char* kLogTag = "GameScene";
constexpr int kBlockZOrder = 3;
constexpr int kTagRowFactor = 100;  // tag = column * 100 + row; unique because rows stay below 100

// A hard block's fixture is inset by half a design unit on every side, so balls glance off the
// hard-block outline instead of catching on the seams between neighbouring hard blocks.
constexpr float kHardInset = 0.5f / engine::PTM_RATIO;
constexpr float kItemCircleScale = 0.8f;  // item blocks are circles of 80 % of the cell

b2PolygonShape Polygon(std::initializer_list<b2Vec2> vertices) {
    b2PolygonShape shape;
    shape.Set(vertices.begin(), static_cast<int32>(vertices.size()));
    return shape;
}

b2PolygonShape Rectangle(const b2Vec2& offset, float w, float h) {
    return Polygon({offset, offset + b2Vec2(0.f, h), offset + b2Vec2(w, h), offset + b2Vec2(w, 0.f)});
}

// The right triangle of the cell whose right angle lies in the given corner; the corner
// opposite the right angle is left out.
b2PolygonShape RightTriangle(CellCorner rightAngle, float w, float h) {
    switch (rightAngle) {
        case CellCorner::LowerLeft: return Polygon({{0.f, 0.f}, {0.f, h}, {w, 0.f}});
        case CellCorner::LowerRight: return Polygon({{0.f, 0.f}, {w, h}, {w, 0.f}});
        case CellCorner::UpperRight: return Polygon({{0.f, h}, {w, h}, {w, 0.f}});
        default: return Polygon({{0.f, 0.f}, {0.f, h}, {w, h}});
    }
}

// An equilateral triangle centred on the body's origin, corners on the circle of radius w/2.
b2PolygonShape SpinningTriangle(float w, float h) {
    b2Vec2 corners[3];
    for (int m = 0; m < 3; ++m) {
        const float angle = 2.f * std::numbers::pi_v<float> * m / 3.f + std::numbers::pi_v<float> / 2.f;
        corners[m] = {std::cos(angle) * w / 2.f, std::sin(angle) * h / 2.f};
    }
    return Polygon({corners[0], corners[1], corners[2]});
}

// A bar centred on the body's origin, four times as long as thick, corners on the circle of radius w/2.
b2PolygonShape SpinningBar(float w, float h) {
    const float root17 = std::sqrt(17.f);
    const float a = (w / 2.f) * 4.f / root17;
    const float b = (h / 2.f) / root17;
    return Polygon({{a, b}, {a, -b}, {-a, -b}, {-a, b}});
}

// The block's fixture shape in body coordinates (metres), for a cell of w x h metres.
std::unique_ptr<b2Shape> CreateBlockShape(BlockKind kind, float w, float h) {
    b2Vec2 offset(0.f, 0.f);
    if (IsHardKind(kind)) {
        offset = {kHardInset, kHardInset};
        w -= 2.f * kHardInset;
        h -= 2.f * kHardInset;
    }
    const BlockKindFacts& facts = FactsOf(kind);
    switch (facts.shape) {
        case BlockShape::Circle: {
            auto circle = std::make_unique<b2CircleShape>();
            circle->m_p = {w / 2.f, h / 2.f};
            circle->m_radius = kItemCircleScale * w / 2.f;
            return circle;
        }
        case BlockShape::RightTriangle: return std::make_unique<b2PolygonShape>(RightTriangle(facts.rightAngle, w, h));
        case BlockShape::SpinningTriangle: return std::make_unique<b2PolygonShape>(SpinningTriangle(w, h));
        case BlockShape::SpinningBar: return std::make_unique<b2PolygonShape>(SpinningBar(w, h));
        case BlockShape::Square: break;
    }
    return std::make_unique<b2PolygonShape>(Rectangle(offset, facts.width * w, facts.height * h));
}

// The channel value of a 0..1 intensity: the integer part of value * 255, kept inside a byte.
uint8_t Channel(float value) { return static_cast<uint8_t>(std::clamp(static_cast<int>(value * 255.f), 0, 255)); }

}  // namespace

GameScene::KindTable GameScene::CreateKindTable() {
    KindTable table;
    for (const BlockKindFacts& facts : kBlockKindFacts) table.emplace_back(facts.kind, facts.frame);
    return table;
}

const std::string& GameScene::GetBlockFrameName(BlockKind kind) const {
    static const std::string kNoFrame;
    auto found = std::find_if(kindTable_.begin(), kindTable_.end(), [kind](const auto& entry) { return entry.first == kind; });
    return found == kindTable_.end() ? kNoFrame : found->second;
}

engine::Vec2 GameScene::GetBlockPos(board::Cell cell) {
    if (!board::IsInside(cell)) return engine::Vec2::ZERO;
    const MetaInfo* meta = MetaInfo::GetInstance();
    return meta->boardOrigin + engine::Vec2(meta->cellSize.width * static_cast<float>(cell.column),
                                            meta->cellSize.height * static_cast<float>(cell.row));
}

int GameScene::GetBlockTag(board::Cell cell) { return cell.column * kTagRowFactor + cell.row; }

BlockStatus* GameScene::GetBlockStatus(const engine::Node* block) {
    const auto* sprite = dynamic_cast<const engine::PhysicsSprite*>(block);
    if (!sprite || !sprite->getB2Body()) return nullptr;
    return reinterpret_cast<BlockStatus*>(sprite->getB2Body()->GetUserData().pointer);
}

engine::PhysicsSprite* GameScene::GetBlock(board::Cell cell) const {
    return layers_.blockLayer->getChildByTag<engine::PhysicsSprite>(GetBlockTag(cell));
}

bool GameScene::SetBlock(board::Cell cell, int32_t code) {
    if (GetBlock(cell)) return false;
    const BlockKind kind = KindOfCode(code);
    if (kind == BlockKind::None) return false;
    if (GetBlockFrameName(kind).empty()) {
        engine::Log::debug(kLogTag, "SetBlock: code %d holds no known block kind", code);
        return false;
    }
    if (world_->IsLocked()) {
        engine::Log::debug(kLogTag, "SetBlock: no block can be created during the physics step");
        return false;
    }

    b2Body* body = CreateBlockBody(kind);
    body->GetUserData().pointer = reinterpret_cast<uintptr_t>(new BlockStatus{cell, kind, HpOfCode(code)});

    auto block = engine::PhysicsSprite::create();
    layers_.blockLayer->addChild(block.get(), kBlockZOrder, GetBlockTag(cell));
    block->setB2Body(body);
    block->setPTMRatio(engine::PTM_RATIO);
    block->setPosition(engine::Vec2::ZERO);
    if (IsRotatingKind(kind)) block->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);

    // The next resolution of the damaged cells gives the new block its picture and place.
    stage_.MarkDamaged(cell);
    return true;
}

// A kinematic body at the world origin (the refresh moves it into its cell), with one fixture
// that never touches other blocks.
b2Body* GameScene::CreateBlockBody(BlockKind kind) {
    b2Body* body = CreateBodyAt(*world_, b2_kinematicBody, engine::Vec2::ZERO);
    const b2Vec2 cell = ToMetres(meta_->cellSize.toVec2());
    AddFixture(body, *CreateBlockShape(kind, cell.x, cell.y), 1.f, 0.f, kBlockGroup);
    body->SetAngularVelocity(SpinOfKind(kind));
    return body;
}

std::vector<BlockStatus*> GameScene::GetBlockStatusList() const {
    std::vector<BlockStatus*> blocks;
    for (const auto& child : layers_.blockLayer->getChildren())
        if (BlockStatus* status = GetBlockStatus(child.get())) blocks.push_back(status);
    return blocks;
}

board::Board GameScene::GetBoard() const {
    board::Board board;
    for (const BlockStatus* block : GetBlockStatusList()) board.Add({block->cell, block->kind, block->hp, block->used});
    return board;
}

std::vector<board::Cell> GameScene::GetBlockList(const std::vector<board::Cell>& cells) const {
    const board::Board board = GetBoard();
    return cells.empty() ? board.Origins() : board.BlockList(cells);
}

std::unique_ptr<BlockStatus> GameScene::DetachBlock(engine::PhysicsSprite* block) {
    if (world_->IsLocked()) {
        engine::Log::debug(kLogTag, "a block cannot be removed during the physics step");
        return nullptr;
    }
    std::unique_ptr<BlockStatus> status(GetBlockStatus(block));
    if (b2Body* body = block->getB2Body()) {
        block->setB2Body(nullptr);
        world_->DestroyBody(body);
    }
    block->removeFromParent(true);
    return status;
}

void GameScene::ClearBlockList() {
    for (board::Cell cell : GetBlockList({})) DeleteBlock(cell, false);
}

int GameScene::GetNormalBlockMaxHp() const { return GetBoard().MaxNormalHp(); }

// Five equal steps; inside a step t runs from 0 to 1. ratio * 5 minus the step's index is the
// same t without the rounding of subtracting the step's start first, so 1.0 gives full magenta.
engine::Color3B GameScene::GetHpColor(float ratio) {
    if (ratio <= 0.f) return {255, 0, 0};
    const float scaled = ratio * 5.f;
    if (ratio <= 0.2f) return {255, Channel(scaled), 0};
    if (ratio <= 0.4f) return {Channel(1.f - (scaled - 1.f)), 255, 0};
    if (ratio <= 0.6f) return {0, 255, Channel(scaled - 2.f)};
    if (ratio <= 0.8f) return {0, Channel(1.f - (scaled - 3.f)), 255};
    if (ratio <= 1.f) return {Channel(scaled - 4.f), 0, 255};
    return {255, 0, 255};
}
