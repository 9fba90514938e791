#pragma once
// The numbers several parts of the play scene share: the tags and z-orders of what goes on the
// effect and float layers, the badges on the item buttons, the item numbers, the score slots of
// the save record and the game's result codes. A new effect or label takes its tag here, so no
// two parts pick the same number by accident.

// ---- Effect layer ----
// While anything is on the effect layer the scene is not ready for the next shot.
inline constexpr int kSlideMarkerTag = 10;    // stands while the blocks slide down
inline constexpr int kFallingBallTag = 11;    // an extra ball still falling from an add-ball block
inline constexpr int kLandedBallTag = 12;     // an extra ball that arrived; the turn end gathers it
inline constexpr int kReturningBallTag = 13;  // a landed ball's copy gliding back to the launcher
// The ball bonus and extra-balls animations; the bonus balls last while one plays.
inline constexpr int kBallBonusTag = 16;
// The continue's row clearing and the row bomb both blast a row away and share one tag.
inline constexpr int kRowClearTag = 17;
inline constexpr int kRowBombTag = 17;
inline constexpr int kColumnBombTag = 18;
inline constexpr int kCrossBombTag = 19;
inline constexpr int kAreaBombTag = 20;
inline constexpr int kRowLineTag = 21;
inline constexpr int kColumnLineTag = 22;
inline constexpr int kCrossLineTag = 23;
inline constexpr int kCountdownTag = 24;
inline constexpr int kSpeedUpTag = 27;
inline constexpr int kThunderTag = 29;
inline constexpr int kUndoTag = 30;

inline constexpr int kEffectBallZOrder = 0;         // falling and returning balls
inline constexpr int kEffectAnimationZOrder = 100;  // the skeletal animations, over the balls

// ---- Float layer ----
inline constexpr int kFloatingTag = 14;        // score labels and debris
inline constexpr int kExtraBallLabelTag = 15;  // the "+N" of the balls collected in a turn
inline constexpr int kGatheringPieceTag = 31;  // pieces of a block the undo puts back together

inline constexpr int kExtraBallLabelZOrder = 0;
inline constexpr int kDebrisZOrder = 9;
inline constexpr int kGatheringPieceZOrder = 9;
inline constexpr int kScoreLabelZOrder = 10;  // over the debris

// ---- Children of the HUD's item buttons ----
inline constexpr int kBadgeTag = 0;     // an item button's count label, and the ruby badge on it
inline constexpr int kDropFreeTag = 1;  // "free" badge on the drop button
inline constexpr int kDropRubyTag = 2;  // ruby badge on the drop button

// ---- Items, by number, as the buttons, the item action and the save record count them ----
enum GameItem : int { kThunderItem = 0, kExtraBallsItem = 1, kUndoItem = 2, kDropItem = 3 };

// ---- Score slots of the save record ----
inline constexpr int kClassicBestSlot = 0;
inline constexpr int kVersusWinsSlot = 1;

// ---- Result codes of the game end ----
enum GameResult : int { kLost = 0, kWon = 1, kDraw = 2 };
