#include "core/SceneRouter.h"

#include "core/IntroScene.h"
#include "core/MainManager.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr const char* kTag = "SceneRouter";
constexpr int kKoreanLanguageIndex = 0;

struct StandIn {
    std::string name;
    SceneRouter::SceneFactory factory;
};

StandIn& InstalledStandIn() {
    static StandIn standIn;
    return standIn;
}

// The consent manager comes with the consent screens; until then no consent is asked for.
bool ConsentScreenAsked() { return false; }

// The cross-promotion manager comes with the cross-promotion scene; until then it is never ready.
bool CrossPromotionReady() { return false; }

engine::RefPtr<engine::Scene> CreateIntro(const char* reason) {
    engine::Log::debug(kTag, "first scene: IntroScene (%s)", reason);
    return IntroScene::createScene();
}

// The stand-in for a scene the game does not have yet; null, and the intro stays, without one.
engine::RefPtr<engine::Scene> CreateStandIn(const char* wanted) {
    const StandIn& standIn = InstalledStandIn();
    if (!standIn.factory) {
        engine::Log::debug(kTag, "the intro leads to %s, which the game does not have yet, and no stand-in is set: "
                                 "the intro stays", wanted);
        return nullptr;
    }
    engine::Log::debug(kTag, "the intro leads to %s, which the game does not have yet: running %s in its place",
                       wanted, standIn.name.c_str());
    return standIn.factory();
}

engine::RefPtr<engine::Scene> CreateIntroExitScene(IntroExit exit) {
    switch (exit) {
        case IntroExit::FirstStage: return CreateStandIn("the play scene at stage 1 (first launch)");
        case IntroExit::CrossPromotion: return CreateStandIn("the cross-promotion scene");
        case IntroExit::MainMenu: return CreateStandIn("the main menu (not the first launch)");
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

void SceneRouter::SetStandInScene(const std::string& name, SceneFactory factory) {
    InstalledStandIn() = {name, std::move(factory)};
}

void SceneRouter::ClearStandInScene() { InstalledStandIn() = {}; }

// The terms agreement and consent screens each lead on to the intro; while the game does not
// have them, the intro runs in their place.
engine::RefPtr<engine::Scene> SceneRouter::CreateStartScene() {
    const MainManager* main = MainManager::GetInstance();
    const StartFacts facts{main->GetAgree_kr(), main->languageIndex, ConsentScreenAsked()};
    switch (ChooseStartScreen(facts)) {
        case StartScreen::TermsAgreement:
            return CreateIntro("the terms agreement is due, but the game does not have its scene yet");
        case StartScreen::Consent:
            return CreateIntro("the consent screen is due, but the game does not have its scene yet");
        case StartScreen::Intro: break;
    }
    return CreateIntro("no agreement or consent is due");
}

void SceneRouter::LeaveIntro() {
    const IntroExit exit = ChooseIntroExit(MainManager::GetInstance()->firstLaunch, CrossPromotionReady());
    engine::RefPtr<engine::Scene> next = CreateIntroExitScene(exit);
    if (next) engine::Director::getInstance()->replaceScene(next, kSceneFadeSeconds);
}
