#pragma once
// Handles to the nodes the play scene builds. The scene graph owns them; they live as long as
// the scene.

#include <array>

namespace engine {
class Label;
class Menu;
class MenuItemSprite;
class Node;
class PhysicsSprite;
class ProgressTimer;
class SkeletonAnimation;
class Sprite;
}  // namespace engine

// The containers, back to front by their z-order in the scene layer.
struct GameSceneLayers {
    engine::Node* flashLayer = nullptr;      // hit flashes
    engine::Node* boardNode = nullptr;       // holds the block layer and then the ball layer
    engine::Node* blockLayer = nullptr;
    engine::Node* ballLayer = nullptr;
    engine::Node* hardFrameLayer = nullptr;  // the outline of the hard blocks
    engine::Node* guideLayer = nullptr;      // guide-line dots
    engine::Node* markerNode = nullptr;      // the launcher ball and the next-launch marker
    engine::Node* effectLayer = nullptr;     // explosions, beams, falling balls; the scene is ready when empty
    engine::Node* hudLayer = nullptr;
    engine::Node* floatLayer = nullptr;      // score labels, debris
    engine::Node* tutorialLayer = nullptr;   // the first-stage finger hint
};

struct StageTopNodes {
    engine::Node* node = nullptr;
    engine::Label* rowsLabel = nullptr;   // rows still to enter
    engine::Label* scoreLabel = nullptr;
    engine::ProgressTimer* scoreGauge = nullptr;
    std::array<engine::Sprite*, 3> starMarks{};  // children of the gauge, tags 0 to 2
    std::array<engine::SkeletonAnimation*, 3> starAnimations{};
};

struct ClassicTopNodes {
    engine::Node* node = nullptr;
    engine::Label* bestLabel = nullptr;
    engine::Label* scoreLabel = nullptr;
};

struct HundredTopNodes {
    engine::Node* node = nullptr;
    engine::Label* scoreLabel = nullptr;
};

// Index 0 is the player, index 1 the opponent.
struct VersusTopNodes {
    engine::Node* node = nullptr;
    engine::ProgressTimer* timeGauge = nullptr;
    std::array<engine::Sprite*, 2> flags{};
    std::array<engine::Label*, 2> names{};
    std::array<engine::Label*, 2> counts{};
    std::array<engine::Sprite*, 2> balls{};
};

struct GameSceneHud {
    engine::Sprite* background = nullptr;
    engine::PhysicsSprite* boardTouchArea = nullptr;  // where aiming by dragging works
    engine::Sprite* launcherBall = nullptr;
    engine::Sprite* nextLaunchMarker = nullptr;
    engine::Sprite* nextLaunchRing = nullptr;  // on the marker, so it never reads as a resting ball
    engine::Label* ballCounter = nullptr;
    engine::SkeletonAnimation* warningPanel = nullptr;  // the danger warning

    engine::Menu* buttonMenu = nullptr;
    engine::MenuItemSprite* ballSkinButton = nullptr;
    engine::MenuItemSprite* pauseButton = nullptr;
    engine::MenuItemSprite* thunderButton = nullptr;     // item 0
    engine::MenuItemSprite* extraBallsButton = nullptr;  // item 1
    engine::MenuItemSprite* undoButton = nullptr;        // item 2
    engine::MenuItemSprite* dropButton = nullptr;        // item 3
    engine::Label* thunderLabel = nullptr;      // price or owned count; child tag 0 is its ruby badge
    engine::Label* extraBallsLabel = nullptr;   // the same for the extra balls
    engine::Label* undoPriceLabel = nullptr;
    engine::Sprite* controlBar = nullptr;
    engine::Sprite* controlKnob = nullptr;

    StageTopNodes stageTop;
    ClassicTopNodes classicTop;
    HundredTopNodes hundredTop;
    VersusTopNodes versusTop;
};
