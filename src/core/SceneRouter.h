#pragma once
// Where the game goes at start-up and when the intro ends. The choices are plain functions of the
// player's state; building the chosen scene is separate, so that a screen the game does not
// have yet falls back to what its flow leads to. Every choice writes a log line naming the scene
// that runs and why.

#include <string>

#include "common/GameMode.h"
#include "engine/base/Ref.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

// The first scene of a launch.
enum class StartScreen { TermsAgreement, Consent, Intro };
// Where the intro leads.
enum class IntroExit { FirstStage, CrossPromotion, MainMenu };

struct StartFacts {
    bool agreementGiven = false;  // the Korean terms agreement
    int languageIndex = 0;        // 0 is Korean
    bool consentAsked = false;    // the consent check asked for the consent screen
};

// The terms agreement first for a Korean player who has not agreed, then the consent screen
// when the consent check asks for it, else the intro.
StartScreen ChooseStartScreen(const StartFacts& facts);
// Stage 1 on the very first launch, else the cross-promotion scene when it may be shown, else
// the main menu.
IntroExit ChooseIntroExit(bool firstLaunch, bool crossPromotionReady);

class SceneRouter {
public:
    static constexpr float kSceneFadeSeconds = 0.2f;

    // The main menu scene, where every "home" leads.
    static engine::RefPtr<engine::Scene> CreateMainMenuScene();
    // The play scene of one game (the arguments of GameScene::createScene). The screens that start
    // a game ask here, so that no screen folder includes another's scene.
    static engine::RefPtr<engine::Scene> CreateGameScene(GameMode mode, int number, const std::string& matchText,
                                                         int ballIndex);
    // A map a versus match can be played on (GameScene::IsVersusMapPlayable).
    static bool IsVersusMapPlayable(int mapNumber);
    // The help pages with no close callback: what the host's help request shows over any screen.
    static engine::RefPtr<engine::Node> CreateHelpPages();

    // The first scene of the launch, chosen from the game state manager's state.
    static engine::RefPtr<engine::Scene> CreateStartScene();
    // The intro, where the terms agreement and the consent screen lead once they are done.
    static engine::RefPtr<engine::Scene> CreateIntroScene();
    // Ends the game (AppDelegate::EndApplication): the consent screens' refusal.
    static void EndApplication();
    // Replaces the intro through a fade with the scene it leads to.
    static void LeaveIntro();
};
