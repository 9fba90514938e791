#include "core/SceneRouter.h"

#include <algorithm>

#include "consent/AgreeScene.h"
#include "consent/GdprManager.h"
#include "consent/GdprScene.h"
#include "core/IntroScene.h"
#include "core/MainManager.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "game/GameScene.h"

namespace {

constexpr const char* kTag = "SceneRouter";
constexpr int kKoreanLanguageIndex = 0;
constexpr int kFirstStage = 1;

// The cross-promotion manager comes with the cross-promotion scene; until then it is never ready.
bool CrossPromotionReady() { return false; }

engine::RefPtr<engine::Scene> CreateIntro(const char* reason) {
    engine::Log::debug(kTag, "first scene: IntroScene (%s)", reason);
    return IntroScene::createScene();
}

engine::RefPtr<engine::Scene> CreateIntroExitScene(IntroExit exit) {
    switch (exit) {
        case IntroExit::FirstStage:
            engine::Log::debug(kTag, "the intro leads to the play scene at stage 1 (first launch)");
            return GameScene::createScene(GameMode::Stage, kFirstStage, "", -1);
        case IntroExit::CrossPromotion:
            engine::Log::debug(kTag, "the intro leads to the cross-promotion scene, which the game does not have yet: "
                                     "on to the main menu");
            return SceneRouter::CreateMainMenuScene();
        case IntroExit::MainMenu:
            engine::Log::debug(kTag, "the intro leads to the main menu (not the first launch)");
            return SceneRouter::CreateMainMenuScene();
    }
    return nullptr;
}

}  // namespace

StartScreen ChooseStartScreen(const StartFacts& facts) {
    if (!facts.agreementGiven && facts.languageIndex == kKoreanLanguageIndex) return StartScreen::TermsAgreement;
    if (facts.consentAsked) return StartScreen::Consent;
    return StartScreen::Intro;
}

IntroExit ChooseIntroExit(bool firstLaunch, bool crossPromotionReady) {
    if (firstLaunch) return IntroExit::FirstStage;
    if (crossPromotionReady) return IntroExit::CrossPromotion;
    return IntroExit::MainMenu;
}

int SceneRouter::FirstUnclearedStage() {
    MainManager* main = MainManager::GetInstance();
    const int clearedStages = main->GetStageClearIndex() + 1;
    return std::clamp(clearedStages + 1, kFirstStage, std::max(kFirstStage, main->GetStageSize()));
}

engine::RefPtr<engine::Scene> SceneRouter::CreateMainMenuScene() {
    const int stage = FirstUnclearedStage();
    engine::Log::debug(kTag, "the game has no main menu yet: the play scene at stage %d, the first uncleared one",
                       stage);
    return GameScene::createScene(GameMode::Stage, stage, "", -1);
}

engine::RefPtr<engine::Scene> SceneRouter::CreateStartScene() {
    const MainManager* main = MainManager::GetInstance();
    const StartFacts facts{main->GetAgree_kr(), main->languageIndex, GdprManager::getInstance()->askConsent};
    switch (ChooseStartScreen(facts)) {
        case StartScreen::TermsAgreement:
            engine::Log::debug(kTag, "first scene: AgreeScene (the Korean terms agreement is not given yet)");
            return AgreeScene::createScene();
        case StartScreen::Consent:
            engine::Log::debug(kTag, "first scene: GdprScene (consent must be asked)");
            return GdprScene::createScene();
        case StartScreen::Intro: break;
    }
    return CreateIntro("no agreement or consent is due");
}

void SceneRouter::LeaveIntro() {
    const IntroExit exit = ChooseIntroExit(MainManager::GetInstance()->firstLaunch, CrossPromotionReady());
    engine::RefPtr<engine::Scene> next = CreateIntroExitScene(exit);
    if (next) engine::Director::getInstance()->replaceScene(next, kSceneFadeSeconds);
}
