/*
 * Turns the player's state into the scene to show, both at launch and when the intro ends. Each
 * decision has two steps: a plain function maps a few facts to an enum value, then a switch builds
 * the scene for that value, so the rules can be exercised without building any scene.
 * CreateStartScene only returns its scene to the caller, while LeaveIntro also hands the new one
 * to the director. No state is kept here; the facts are read afresh from the managers on each
 * call, so these must hold the player's data before either is called.
 */
#include "core/SceneRouter.h"

#include "consent/AgreeScene.h"
#include "consent/GdprManager.h"
#include "consent/GdprScene.h"
#include "core/AppDelegate.h"
#include "core/CrossPromotion.h"
#include "core/IntroScene.h"
#include "core/MainManager.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "game/GameScene.h"
#include "menus/MainScene.h"
#include "popups/HelpPopup.h"

namespace {

constexpr const char* kTag = "SceneRouter";
// Compared with StartFacts::languageIndex, so it has to change if Korean ever moves in the
// language order.
constexpr int kKoreanLanguageIndex = 0;
constexpr int kFirstStage = 1;


engine::RefPtr<engine::Scene> CreateIntro(const char* reason) {
    engine::Log::debug(kTag, "first scene: IntroScene (%s)", reason);
    return IntroScene::createScene();
}

engine::RefPtr<engine::Scene> CreateIntroExitScene(IntroExit exit) {
    switch (exit) {
        case IntroExit::FirstStage:
            engine::Log::debug(kTag, "the intro leads to the play scene at stage 1 (first launch)");
            return SceneRouter::CreateGameScene(GameMode::Stage, kFirstStage, "", -1);
        case IntroExit::CrossPromotion:
            // A null scene here is an expected outcome: the promotion may be ready when asked and
            // still give no scene, and the main menu then takes its place.
            if (engine::RefPtr<engine::Scene> more = CrossPromotion::CreateMoreScene()) {
                engine::Log::debug(kTag, "the intro leads to the cross-promotion scene");
                return more;
            }
            engine::Log::debug(kTag, "the cross-promotion scene could not be built: the intro leads to the main menu");
            return SceneRouter::CreateMainMenuScene();
        case IntroExit::MainMenu:
            engine::Log::debug(kTag, "the intro leads to the main menu (not the first launch)");
            return SceneRouter::CreateMainMenuScene();
    }
    // Reached only by a value outside the enum; LeaveIntro takes the null as a reason to stay
    // where it is.
    return nullptr;
}

}  // namespace

StartScreen ChooseStartScreen(const StartFacts& facts) {
    // The agreement outranks the consent screen: not agreed, language 0 and consent asked gives
    // TermsAgreement, while the same facts with language 1 give Consent.
    if (!facts.agreementGiven && facts.languageIndex == kKoreanLanguageIndex) return StartScreen::TermsAgreement;
    if (facts.consentAsked) return StartScreen::Consent;
    return StartScreen::Intro;
}

IntroExit ChooseIntroExit(bool firstLaunch, bool crossPromotionReady) {
    if (firstLaunch) return IntroExit::FirstStage;
    if (crossPromotionReady) return IntroExit::CrossPromotion;
    return IntroExit::MainMenu;
}

engine::RefPtr<engine::Scene> SceneRouter::CreateMainMenuScene() { return MainScene::createScene(); }

engine::RefPtr<engine::Scene> SceneRouter::CreateStartScene() {
    const MainManager* main = MainManager::GetInstance();
    // The values go in by position, so they must follow the member order of StartFacts; the two
    // flags swapped would still compile.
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

engine::RefPtr<engine::Scene> SceneRouter::CreateIntroScene() { return IntroScene::createScene(); }

void SceneRouter::EndApplication() { AppDelegate::EndApplication(); }

engine::RefPtr<engine::Scene> SceneRouter::CreateGameScene(GameMode mode, int number, const std::string& matchText,
                                                           int ballIndex) {
    return GameScene::createScene(mode, number, matchText, ballIndex);
}

bool SceneRouter::IsVersusMapPlayable(int mapNumber) { return GameScene::IsVersusMapPlayable(mapNumber); }

engine::RefPtr<engine::Node> SceneRouter::CreateHelpPages() { return HelpPopup::CreateLayer(nullptr); }

// The main menu, once it runs, tries the cross-promotion popup over itself.
void SceneRouter::LeaveIntro() {
    const bool firstLaunch = MainManager::GetInstance()->firstLaunch;
    // Asked only when the intro does not lead to stage 1: the first question after the
    // promotion's configuration is the one that draws its start-up chance.
    const IntroExit exit = ChooseIntroExit(firstLaunch, !firstLaunch && CrossPromotion::IsMoreViewOk());
    engine::RefPtr<engine::Scene> next = CreateIntroExitScene(exit);
    // Without a scene to go to, the running one is left in place.
    if (!next) return;
    engine::Director::getInstance()->replaceScene(next, kSceneFadeSeconds);
    // Looks at direct children only. A play scene or promotion scene has no MainScene there and
    // gets no call, while the menu that stands in for a promotion scene does.
    for (const auto& child : next->getChildren())
        if (auto* menu = dynamic_cast<MainScene*>(child.get())) menu->OnCrossPopup();
}
