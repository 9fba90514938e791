#pragma once
// The play screen: a board of 13 x 15 cells holding numbered blocks, a volley of balls bouncing
// through a Box2D world (32 design units per metre), and the HUD around them. The layer is also
// the world's contact listener. Contacts only record what happened; bodies are created and
// destroyed outside the world step.
//
// The class is split by concern over several files named GameScene_<Concern>.cpp: the board and
// its block codes, the scene's assembly, the stage set-up, the balls, aiming, flight and
// contacts, block hits, turn advance, score, board refresh, HUD, game actions and versus.

#include <box2d/box2d.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "game/BlockKind.h"
#include "game/BallStatus.h"
#include "game/BlockStatus.h"
#include "game/ClassicStatus.h"
#include "game/GameAction.h"
#include "game/GameMode.h"
#include "game/GameSceneNodes.h"
#include "game/GameSceneState.h"

class AudioManager;
class MainManager;
class MetaInfo;
struct BlockHardFileData;

namespace engine {
enum class KeyCode;
class PhysicsSprite;
}

class GameScene : public engine::Layer, public b2ContactListener {
public:
    using KindTable = std::vector<std::pair<BlockKind, std::string>>;

    // A new engine scene holding one built GameScene prepared by SetStage with the same
    // arguments. number is the stage for Stage and Multi (ignored otherwise), text the versus
    // match text, ballIndex the opponent's ball skin (-1: the player's own). Null when the
    // layer cannot be built.
    static engine::RefPtr<engine::Scene> createScene(GameMode mode, int number, const std::string& text,
                                                     int ballIndex);
    // Constructs and builds the layer; null on failure.
    static engine::RefPtr<GameScene> create();
    ~GameScene() override;

    // ---- Stage set-up ----
    // Prepares the scene for one game; called once, before the scene is shown.
    void SetStage(GameMode mode, int number, const std::string& text, int ballIndex);
    // The outline sprites and collision segments of the hard square blocks in these cells.
    void SetHardBlockList(const std::vector<engine::Vec2>& cells);
    // One static collision segment between two grid corners; nothing for an empty list.
    void SetHardBlockList_Box2dDraw(const std::vector<engine::Vec2>& points);

    // ---- Board and block codes ----
    // Design position of a cell's lower-left corner; (0, 0) outside the grid.
    static engine::Vec2 GetBlockPos(const engine::Vec2& cell);
    // column * 100 + row: the tag of the block whose origin is the cell.
    static int GetBlockTag(const engine::Vec2& cell);
    // The block whose origin is the cell, or null (also for cells a multi-cell block merely covers).
    engine::PhysicsSprite* GetBlock(const engine::Vec2& cell) const;
    // Creates the block of a code in a cell; false when a block starts there or the code holds
    // no known kind.
    bool SetBlock(const engine::Vec2& cell, int32_t code);
    // Empty request: the origin cells of every block, in child order. Otherwise the requested
    // cells plus the origins of the multi-cell blocks covering them, sorted, each once.
    std::vector<engine::Vec2> GetBlockList(const std::vector<engine::Vec2>& cells) const;
    // Removes every block silently.
    void ClearBlockList();
    // The largest map hit points among the ordinary single and multi-cell blocks; 0 without any.
    int GetNormalBlockMaxHp() const;
    // The hit-point colour ramp red, yellow, green, cyan, blue, magenta over 0 to 1.
    static engine::Color3B GetHpColor(float ratio);
    // The frame name the kind table lists first for a kind; empty for an unknown kind.
    const std::string& GetBlockFrameName(BlockKind kind) const;
    // The state record of a block node; null for anything else.
    static BlockStatus* GetBlockStatus(const engine::Node* block);

    // ---- Pause and resume ----
    // Freezes the game under a popup: listeners, running actions, scheduled targets.
    void OnPause();
    // Resumes exactly what OnPause froze.
    void OnResume();
    void onEnterTransitionDidFinish() override;

    // ---- Balls ----
    // Creates ball id at the launch point; false when it exists.
    bool SetBall(int id);
    // Ball id, created first when missing and create is set; null otherwise.
    engine::PhysicsSprite* GetBall(int id, bool create);
    std::vector<engine::PhysicsSprite*> GetBallList() const;
    // The state record of a ball node; null for anything else.
    static BallStatus* GetBallStatus(const engine::Node* ball);
    bool DeleteBall(int id);
    void ClearBallList();

    // ---- Aiming and launch ----
    void ShowGuideLine();
    void HideGuideLine();
    void ShotBall();
    // Sets the ball count (unless -1) and the launch point's x (unless -1), and the launcher's picture.
    void SetBallData(int count, float x);
    b2Vec2 RevisionAngle(const b2Vec2& direction) const;

    // ---- Flight and turn end ----
    bool CheckTurnEnd() const;

    // ---- Block hits ----
    bool DamageBlock(const engine::Vec2& cell, int amount);
    bool DeleteBlock(const engine::Vec2& cell, bool scored);
    void Refresh_BlockList();
    bool Refresh_Block(const engine::Vec2& cell, float appearTime);

    // ---- Turn advance and danger ----
    void DownBlock();
    void ShowWaringPanel();
    void HideWaringPanel();

    // ---- Items ----
    void OnClick_Item_BlockDamage(engine::Ref* sender);
    void OnClick_Item_InstantBall(engine::Ref* sender);
    void OnClick_Item_Undo(engine::Ref* sender);
    void OnClick_Item_ShotEnd(engine::Ref* sender);

    // ---- Score and outcome ----
    // The star base score for the board and the column queues as they stand.
    int GetStarScore() const;
    bool CheckGameClear() const;

    // ---- Board refresh ----
    void Refresh_BallList();

    // ---- Versus ----
    void ReceiveMessage(signed char* message);

    // ---- HUD ----
    void Refresh();
    void Refresh_Tutorial();
    void OnClick_Pause(engine::Ref* sender);
    void OnClick_BallSelect(engine::Ref* sender);

    // ---- Game actions ----
    void RunGameAction(GameAction action, const std::vector<int>& parameters);

    // ---- State, for the concerns of the scene, the state dump and tests ----
    const GameStageState& GetStageState() const { return stage_; }
    const GameCounters& GetCounters() const { return counters_; }
    const GameAimState& GetAimState() const { return aim_; }
    const GameFlightState& GetFlightState() const { return flight_; }
    const GameFlags& GetFlags() const { return flags_; }
    const GameLists& GetLists() const { return lists_; }
    const GamePauseState& GetPauseState() const { return pause_; }
    const GameSceneLayers& GetLayers() const { return layers_; }
    const GameSceneHud& GetHud() const { return hud_; }
    const KindTable& GetKindTable() const { return kindTable_; }
    b2World* GetWorld() const { return world_.get(); }

private:
    GameScene();
    void Build();

    // Assembly
    void BuildLayers();
    void BuildBackground();
    void BuildHud();
    void BuildHudButtons();
    void BuildStageTop();
    void BuildClassicTop();
    void BuildHundredTop();
    void BuildVersusTop();
    void BuildBottomBar();
    void BuildBoundary();
    void BuildFloor();
    void ListenForKeys();
    void OnKeyReleased(engine::KeyCode key);
    void UnbindPhysicsSprites();
    void ReleaseBodyRecords();

    // Board
    static KindTable CreateKindTable();
    b2Body* CreateBlockBody(BlockKind kind);
    // Destroys the block's body and removes its sprite; hands back its state record.
    std::unique_ptr<BlockStatus> DetachBlock(engine::PhysicsSprite* block);
    std::vector<BlockStatus*> GetBlockStatusList() const;

    // Stage set-up
    void PlaceLauncher();
    void ResetGameState();
    void CountAdvertisementPoints();
    void PrepareClassicRows();
    void StoreMatch(const std::string& text, int ballIndex);
    void PrepareMapRows();
    void PlaceHardBlocks(const BlockHardFileData& hardBlocks, int layoutIndex);
    void DealMapCodes(const std::vector<int32_t>& codes);
    void ClaimCells();
    void PlaceBottomRows();

    // Balls and launcher
    b2Body* CreateBallBody();
    // The launch point's x range: the ball stays inside the first and the last column.
    float GetLaunchMinX() const;
    float GetLaunchMaxX() const;

    AudioManager* audio_ = nullptr;
    MainManager* main_ = nullptr;
    MetaInfo* meta_ = nullptr;

    KindTable kindTable_;
    std::unique_ptr<b2World> world_;
    ClassicStatus classic_;

    GameSceneLayers layers_;
    GameSceneHud hud_;

    GameStageState stage_;
    GameCounters counters_;
    GameAimState aim_;
    GameFlightState flight_;
    GameFlags flags_;
    GameLists lists_;
    GamePauseState pause_;
};
