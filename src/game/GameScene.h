#pragma once
// The play screen: a board of 13 x 15 cells holding numbered blocks, a volley of balls bouncing
// through a Box2D world (32 design units per metre), and the HUD around them. The layer is also
// the world's contact listener. Contacts only record what happened; bodies are created and
// destroyed outside the world step.
//
// The class is split by concern over files named GameScene_<Concern>.cpp:
//   Assembly, AssemblyHud  building the layers, HUD, walls and listeners; pause and resume
//   Setup                  SetStage: the mode's rows, the map, hard blocks, the launcher
//   Board                  cell positions and tags, the kind table, creating and finding blocks; the
//                          blocks as a board::Board (game/Board.h), whose rules the other parts ask
//   Balls, BallReturn      ball nodes and bodies; balls leaving play, the turn-end test
//   Aiming, GuideLine      touch and control-bar aiming, the shot's start, the traced guide line
//   Flight, Contacts       the frame: launching, the speed-up, the world step; contact records
//   BlockHits              pending damage, flashes, breaks, score labels and debris
//   SpecialBlocks          bombs, damage lines, add-ball blocks, the effect animations
//   TurnAdvance, Danger    taking the board's advance steps and entering row, the ball bonus; the
//                          warning panel
//   Refresh                block and ball pictures, warps, landings
//   Score                  the star base score and the clear test (the board's), stars, the game
//                          end and its records
//   Items, Popups, Leave   the four items; pause, continue, result and shop popups; leaving
//   Hud                    the top bar, the bottom buttons and counters
//   Actions                RunGameAction: the ball return, turn end and the other game actions
//   Versus, HostMessages   the match clock, reports and opponent; the host-message listener
// The state each part changes is grouped by concern, one class and header each (Game<Group>State.h:
// Stage, Shot, Score, Versus, Aim, Item, Phase, Pause); their named changes are their only writers.

#include <box2d/box2d.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/GameMode.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "game/BallStatus.h"
#include "game/BlockKind.h"
#include "game/BlockStatus.h"
#include "game/Board.h"
#include "game/BoardAdvance.h"
#include "game/ClassicStatus.h"
#include "game/GameAction.h"
#include "game/GameAimState.h"
#include "game/GameItemState.h"
#include "game/GamePauseState.h"
#include "game/GamePhaseState.h"
#include "game/GameSceneNodes.h"
#include "game/GameSceneNumbers.h"
#include "game/GameScoreState.h"
#include "game/GameShotState.h"
#include "game/GameStageState.h"
#include "game/GameVersusState.h"

class AudioManager;
class MainManager;
class MetaInfo;
struct BlockHardFileData;

namespace engine {
enum class KeyCode;
class PhysicsSprite;
class SpriteFrame;
}

class GameScene : public engine::Layer, public b2ContactListener {
public:
    using KindTable = std::vector<std::pair<BlockKind, std::string>>;

    // A new engine scene holding one built GameScene prepared by SetStage with the same
    // arguments. number is the stage for Stage and Multi (ignored otherwise), text the versus
    // match text, ballIndex the opponent's ball skin (-1: the player's own).
    static engine::RefPtr<engine::Scene> createScene(GameMode mode, int number, const std::string& text,
                                                     int ballIndex);
    // Constructs and builds the layer.
    static engine::RefPtr<GameScene> create();
    ~GameScene() override;

    // ---- Stage set-up ----
    // Prepares the scene for one game; called once, before the scene is shown.
    void SetStage(GameMode mode, int number, const std::string& text, int ballIndex);
    // The outline sprites and collision segments of the hard square blocks in these cells.
    void SetHardBlockList(const std::vector<board::Cell>& cells);
    // One static collision segment between two grid corners; nothing for an empty list.
    void SetHardBlockList_Box2dDraw(const std::vector<engine::Vec2>& points);

    // ---- Board and block codes ----
    // Design position of a cell's lower-left corner; (0, 0) outside the grid.
    static engine::Vec2 GetBlockPos(board::Cell cell);
    // column * 100 + row: the tag of the block whose origin is the cell.
    static int GetBlockTag(board::Cell cell);
    // The block whose origin is the cell, or null (also for cells a multi-cell block merely covers).
    engine::PhysicsSprite* GetBlock(board::Cell cell) const;
    // Creates the block of a code in a cell; false when a block starts there or the code holds
    // no known kind.
    bool SetBlock(board::Cell cell, int32_t code);
    // Empty request: the origin cells of every block, in child order. Otherwise the requested
    // cells plus the origins of the multi-cell blocks covering them, sorted, each once.
    std::vector<board::Cell> GetBlockList(const std::vector<board::Cell>& cells) const;
    // Removes every block silently.
    void ClearBlockList();
    // The blocks as they stand, in child order: the board whose rules decide the game.
    board::Board GetBoard() const;
    // The largest map hit points among the ordinary single and multi-cell blocks; 0 without any.
    int GetNormalBlockMaxHp() const;
    // The hit-point colour ramp red, yellow, green, cyan, blue, magenta over 0 to 1.
    static engine::Color3B GetHpColor(float ratio);
    // The frame name the kind table lists first for a kind; empty for an unknown kind.
    const std::string& GetBlockFrameName(BlockKind kind) const;
    // The state record of a block node; null for a node without a physics body. Only for block
    // nodes: a ball's body carries its BallStatus instead.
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
    // The state record of a ball node; null for a node without a physics body. Only for ball
    // nodes: a block's body carries its BlockStatus instead.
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
    // True when every ball of the shot has been launched and has come back, and no ball from an
    // add-ball block is still falling.
    bool CheckTurnEnd() const;
    // One frame: pending damage, warps, the guide line, the speed-up, launching, exactly one
    // world step, the ready flag and the start countdown.
    void update(float dt) override;
    // Called during the world step: they only flag balls, record damage and fill the lists.
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    // ---- Block hits ----
    bool DamageBlock(board::Cell cell, int amount);
    bool DeleteBlock(board::Cell cell, bool scored);
    void Refresh_BlockList();
    bool Refresh_Block(board::Cell cell, float appearTime);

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
    // The host-message listener: the match's messages in a versus game; elsewhere only `t`,
    // which pauses the game. Each reaction runs during the next frame.
    void ReceiveMessage(signed char* message);
    // A map a versus match can be played on: a number from 51 to 100 whose map file exists.
    static bool IsVersusMapPlayable(int mapNumber);

    // ---- HUD ----
    void Refresh();
    void Refresh_Tutorial();
    void OnClick_Pause(engine::Ref* sender);
    void OnClick_BallSelect(engine::Ref* sender);

    // ---- Game actions ----
    void RunGameAction(GameAction action, const std::vector<int>& parameters);

    // ---- State, for the concerns of the scene, the state dump and tests ----
    const GameStageState& GetStageState() const { return stage_; }
    const GameShotState& GetShotState() const { return shot_; }
    const GameScoreState& GetScoreState() const { return score_; }
    const GameItemState& GetItemState() const { return items_; }
    const GameVersusState& GetVersusState() const { return versus_; }
    const GameAimState& GetAimState() const { return aim_; }
    const GamePhaseState& GetPhaseState() const { return phase_; }
    const GamePauseState& GetPauseState() const { return pause_; }
    const GameSceneLayers& GetLayers() const { return layers_; }
    const GameSceneHud& GetHud() const { return hud_; }
    const KindTable& GetKindTable() const { return kindTable_; }
    b2World* GetWorld() const { return world_.get(); }

private:
    GameScene();
    void Build();
    // The scene itself or a node above it (held by the pause without a reference).
    bool IsSelfOrAncestor(const engine::Node* node) const;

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
    // Registers ReceiveMessage with the host bridge for the scene's life.
    void ListenForHostMessages();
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
    void PrepareClassicRows(ColumnQueues& queues);
    void StoreMatch(const std::string& text, int ballIndex);
    void PrepareMapRows(ColumnQueues& queues);
    void PlaceHardBlocks(const BlockHardFileData& hardBlocks, int layoutIndex);
    void DealMapCodes(const std::vector<int32_t>& codes, ColumnQueues& queues);
    void ClaimCells(ColumnQueues& queues);
    void PlaceBottomRows(ColumnQueues& queues);

    // Balls and launcher
    b2Body* CreateBallBody();
    // The launch point's x range: the ball stays inside the first and the last column.
    float GetLaunchMinX() const;
    float GetLaunchMaxX() const;

    // Aiming (private)
    // The board's drag-to-aim listener and the control bar's slide-to-aim listener.
    void ListenForAiming();
    bool OnBoardTouchBegan(const engine::Vec2& location);
    void OnBoardTouchMoved(const engine::Vec2& location);
    void OnBoardTouchEnded(const engine::Vec2& location);
    bool OnControlBarTouchBegan(const engine::Vec2& location);
    void OnControlBarTouchMoved(const engine::Vec2& location);
    void OnControlBarTouchEnded(const engine::Vec2& location);
    void OnControlBarTouchCancelled();
    bool IsInsideBoardArea(const engine::Vec2& location) const;
    // A touch location in the control bar's own coordinates.
    engine::Vec2 ToControlBar(const engine::Vec2& location) const;
    // Clears the first-stage finger hint once the player touches.
    void DismissHint();
    void AimAtTouch(const engine::Vec2& location);
    void AimWithControlBar(float barX);
    void CentreControlKnob();
    // The preview ball at rest at the launch point, created when missing.
    engine::PhysicsSprite* PlacePreviewBall();
    void TakeUndoSnapshot();
    void CreateVolleyBalls();

    // Guide line (private)
    engine::Sprite* GetGuideDot(int index);
    // Stops the rotating blocks while the preview traces, so the line shows where they stand.
    void SetRotatingBlocksSpinning(bool spinning);
    // One dot of the trace after one world step; false once the preview ball is gone.
    bool TraceGuideDot(engine::Sprite* dot);

    // Flight (private)
    // The shot's part of the frame; true when the frame launched a ball.
    bool RunShotFrame(float dt);
    void RampUpSpeed(float realDt);
    // The speed-up animation, once per cap and shot.
    void ShowSpeedUp(GameShotState::SpeedUp speedUp);
    // Launches the next ball of the volley when its frame has come; its id, or -1.
    int LaunchNextBall();
    // One world step, a frame long times the speed-up.
    void StepWorld(float speed);
    float FastestBodySpeed() const;
    // The ball flies off at the aim angle and the launch speed, without spin.
    void LaunchAlongAim(b2Body* ball);
    // Stores the ready flag; true when it changed.
    bool UpdateReadyFlag();
    void StartCountdownOnce();
    // A copy of a landed ball that glides back to the next launch point.
    void SendBallHome(const engine::PhysicsSprite* ball);

    // Contacts (private)
    void OnBallContactBegins(b2Contact* contact, b2Fixture* ball, const b2Fixture* other);
    void OnBallPreSolve(b2Contact* contact, const b2Fixture* ball, const b2Fixture* other) const;
    void OnBallPostSolve(b2Fixture* ball, const b2Fixture* other) const;
    void RecordBlockContact(b2Body* ball, BallStatus& ballStatus, BlockStatus& block);
    void CountGuideContact(BallStatus& ballStatus, const b2Fixture* other) const;

    // Board refresh (private)
    // The block's picture after its resolution: frame and colour, looping effect, size, tag,
    // visibility, place (snap, slide or fade in) and hit-point label.
    void Refresh_BlockAppearance(engine::PhysicsSprite* block, const BlockStatus& status, float appearTime);
    void RefreshBlockEffect(engine::PhysicsSprite* block, BlockKind kind);
    void PlaceBlockSprite(engine::PhysicsSprite* block, const BlockStatus& status, bool placed, float appearTime);
    void RefreshBlockLabel(engine::PhysicsSprite* block, const BlockStatus& status);
    // Carries a ball from the warp entry to the warp exit, keeping its velocity.
    void WarpBall(engine::PhysicsSprite* ball);
    // Hands a landed ball back: the first one fixes the next launch point.
    void LandBall(int id, const engine::PhysicsSprite* ball);

    // Block hits (private)
    // Applies the damage recorded since the last resolution: hit points, flash and hit sound.
    void ApplyPendingDamage(engine::PhysicsSprite* block, BlockStatus& status);
    void FlashBlock(engine::PhysicsSprite* block, const BlockStatus& status);
    // Removes a resolved block whose hit points are used up or that a ball collected; false
    // when it stays.
    bool BreakIfDone(board::Cell cell, const BlockStatus& status);
    // Combo and score of a break in play, shown by a label rising from the block's centre.
    void ScoreBreak(const engine::Vec2& blockCentre);
    void MakeRoomForScoreLabel();
    // Pieces of the block's picture flying apart from every cell it spanned.
    void ThrowDebris(engine::SpriteFrame* frame, const engine::Vec2& corner, const engine::Size& size);

    // Special blocks (private)
    // What the break of a bomb or an add-ball block sets off; nothing for other kinds.
    void PerformBreakAction(const BlockStatus& status);
    void ExplodeBomb(const BlockStatus& status);
    void ReleaseExtraBalls(const BlockStatus& status, int balls);
    // A touched damage line deals its ball contacts as damage to every block on its line.
    void FireDamageLine(BlockStatus& status);
    // DamageBlock once for every block covering any of the cells.
    void DamageBlocksOnCells(const std::vector<board::Cell>& cells, int amount);
    // A skeletal animation played once on the effect layer, over everything; at its end it
    // removes itself, then runs onEnd (may be empty).
    void PlayEffectAnimation(const std::string& file, const std::string& animation, const engine::Vec2& position,
                             int tag, std::function<void()> onEnd = {});

    // Turn advance (private)
    void AdvanceBlock(const board::AdvanceStep& step);
    void QueueClassicRow();
    // Clear, loss and ball bonus, once the blocks have slid into place.
    void FollowUpAdvance();
    void GrantBallBonus();

    // Danger (private)
    bool IsInDanger() const;

    // Items (private)
    // The item action (GameAction::Item): applies item 0 to 3 when the moment allows it and it
    // is paid for; a refused request does nothing.
    void UseGameItem(GameItem item);
    // Thunder and extra balls: an owned piece, else a bought package. Unpaid, it offers the shop
    // outside versus and returns false.
    bool PayForItem(GameItem item);
    void UseThunder();
    void StrikeThunder();
    void UseExtraBalls();
    void UseUndo();
    // The undo's rebuilding of the board from the snapshot, bottom rows first; `standing` are the
    // blocks that were not broken during the shot.
    void StartUndoWave(const std::vector<board::Cell>& standing);
    // Puts the snapshot's block back into its cell; a block broken during the shot gathers
    // itself from flying pieces.
    void RestoreSnapshotCell(board::Cell cell, int32_t code, bool wasBroken);
    void GatherBlockPieces(board::Cell cell);
    void UseDrop();

    // Popups (private)
    // The popups open on the scene's parent while the scene is paused.
    // The pause button's popup: click, pause, banners, and the three ways out (menu and retry
    // are confirmed by a question first).
    void OpenPausePopup();
    // "Leave the game?": yes resumes and runs the action, no resumes the game.
    void AskBeforeLeaving(GameAction action, const std::vector<int>& parameters);
    // The stage's map is missing or damaged: the player is told and sent home; nothing counts.
    void TellStageUnplayable();
    // The continue offer of GameAction::GameOver at the price of the continues bought; nothing
    // once the game has ended.
    void OpenContinuePopup();
    void BuyContinue(int price);
    // The continue's clearing of the three bottom rows.
    void ClearBottomRows();
    // The game end's result popup with its numbers; retry, next and close run the leave actions.
    void OpenResultPopup(const std::vector<int>& results);
    // The store-review question before leaving through the leave action; either answer runs the
    // action again. False when it cannot open.
    bool AskForReview(GameAction action);
    // "Not enough rubies" toast and the shop over the paused scene; onClosed runs after the
    // scene has resumed.
    void OpenShopForRubies(std::function<void()> onClosed);

    // Leave (private)
    // Leaves towards the destination of Retry, NextStage or Home (the game actions call it after
    // OnPause): the review question once when due, else a full-screen advertisement when due,
    // then the new scene after a short delay.
    void RunLeaveFlow(GameAction action);
    // The scene a leave action leads to: the same game again, the next stage (home after the
    // last one), or the main menu. Null for any other action.
    engine::RefPtr<engine::Scene> CreateLeaveDestination(GameAction action) const;
    // The delayed scene change needs the scene's actions and scheduler; touches stay paused.
    void ResumeSchedulerAndActions();

    // Score (private)
    // The game end (GameAction::GameEnd), result 1 won, 0 lost, 2 drawn; only the first counts.
    void EndGame(GameResult result);
    // Stars, best scores, versus wins and the ghost file of the ended game; its reward points.
    int StoreGameRecords(GameResult result);
    int StoreStageStars();
    void StoreVersusRecords(GameResult result);
    // 1 to 3: the stars of a won stage with the score as it stands.
    int GetEarnedStars() const;
    // Whether the score has reached star mark i's share of the star base score.
    bool ReachesStar(int star) const;
    std::vector<int> GetResultNumbers(GameResult result, int oldPoints, int newPoints) const;
    // What the opponent is told: own ball skin * 10000 + own remaining blocks.
    int GetVersusStatus() const;

    // Versus (private)
    // The versus part of a started frame: the own ghost record, the match clock, the reports,
    // the simulated opponent and the end by count or time. True when the display changed.
    bool RunVersusStep(float dt);
    // This frame's match time: real time since the last step in a live match when the steady
    // clock runs (a stalled side catches up), else the frame time.
    float VersusStepSeconds(float dt);
    void RecordOwnGhost();
    void ReportToOpponent();
    // Without a live opponent: the next recorded count, else the pace rule.
    void MoveSimulatedOpponent();
    // Ends the match when a count has run out or the clock has; fewer blocks left wins. In a
    // live match the host referees: this side reports its final status and waits for the verdict.
    void EndMatchIfDecided();
    void WaitForVerdict(float seconds);
    void EndMatchOnCounts();
    void ReceiveVersusMessage(signed char* message);
    void AcceptVerdict(int ownRemaining, int opponentRemaining);
    // The opponent's side ended the match: no final report, no ghost file.
    void EndMatchByOpponent(GameResult result, MatchEnd how);
    void StartRematch(int mapNumber, const std::string& matchText);

    // HUD (private)
    int GetBallTotal() const;
    void RefreshBetweenShots();
    void RefreshDuringShot();
    void RefreshDropButton();
    void RefreshItemButtons();
    void RefreshTopBar();
    void RefreshStageTop();
    void RefreshClassicTop();
    void RefreshVersusTop();

    // Game actions (private)
    void ReturnBall();
    void EndTurn();
    void ShowExtraBallLabel();
    // Landed and stopped falling balls on the effect layer fly home; true when a ball bonus
    // (tag 16) is still showing.
    bool SendEffectBallsHome();
    void LeaveGame(GameAction action, int way);

    AudioManager* audio_ = nullptr;
    MainManager* main_ = nullptr;
    const MetaInfo* meta_ = nullptr;

    KindTable kindTable_;
    std::unique_ptr<b2World> world_;
    ClassicStatus classic_;

    GameSceneLayers layers_;
    GameSceneHud hud_;

    GameStageState stage_;
    GameShotState shot_;
    GameScoreState score_;
    GameItemState items_;
    GameVersusState versus_;
    GameAimState aim_;
    GamePhaseState phase_;
    GamePauseState pause_;
};
