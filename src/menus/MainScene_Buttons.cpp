// What the main menu's buttons do. Popups pause the menu's listeners and resume them when they
// close; starting a game or the versus request freezes the whole menu instead.

#include "audio/AudioManager.h"
#include "bridge/NetworkManager.h"
#include "common/MyUtil.h"
#include "core/CrossPromotion.h"
#include "core/MainManager.h"
#include "core/MetaInfo.h"
#include "core/SceneRouter.h"
#include "core/TextManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "menus/ExitGamePopup.h"
#include "menus/GameCenterPopup.h"
#include "menus/GameOptionPopup.h"
#include "menus/MainScene.h"
#include "menus/ShopPopup.h"
#include "menus/TresureBoxPopup.h"

namespace {
engine::Director* Director() { return engine::Director::getInstance(); }
NetworkManager* Bridge() { return NetworkManager::GetInstance(); }
}  // namespace

void MainScene::OnClick_Btn(engine::Ref* /*sender*/, ButtonKind kind) {
    // OnPause leaves the event listeners on, so clicks still arrive during a freeze and are
    // dropped here, before the sound plays.
    if (paused) return;
    AudioManager::GetInstance()->playEffect("05");
    switch (kind) {
        case BUTTON_EXIT: OpenExitDialog(); break;
        case BUTTON_GAME_SERVICE: OpenPopup(GameCenterPopup::CreateLayer([this] { ResumeListeners(); }).get()); break;
        case BUTTON_ACHIEVEMENT: Bridge()->SendAchivements(); break;
        case BUTTON_LEADERBOARD: Bridge()->SendLeaderboards(); break;
        case BUTTON_SHARE: Bridge()->SendShare(); break;
        case BUTTON_FACEBOOK: Bridge()->SendFacebook(); break;
        case BUTTON_YOUTUBE: Bridge()->SendYoutube(); break;
        case BUTTON_REWARD_AD:
            // Both flags are cleared before the request goes out, so the Refresh below reads the
            // new state for the button.
            MainManager::GetInstance()->SetRewardAds(false, 0);
            MainManager::GetInstance()->SetRewardAds(false, 1);
            Bridge()->SendRewardAd();
            Refresh(true);
            break;
        case BUTTON_MORE_GAME: OnMoreGames(); break;
        case BUTTON_OPTION:
            OpenPopup(GameOptionPopup::CreateLayer([this] {
                          MainManager::GetInstance()->ChangeSocialMedia(1);
                          ResumeListeners();
                      }).get());
            break;
        case BUTTON_SHOP:
        case BUTTON_BALL_SHOP:
            // Both shop buttons open the same popup; the first argument is true for the ball shop.
            // The refresh on closing brings the ruby counter up to date.
            OpenPopup(ShopPopup::CreateLayer(kind == BUTTON_BALL_SHOP, [this] {
                          ResumeListeners();
                          Refresh(true);
                      }).get());
            break;
        case BUTTON_MULTI:
            OnPause();
            Bridge()->SendMultiplay();
            // Started after OnPause, so this action is not among the ones it froze; frozen, it
            // could not reach its own OnResume. The menu comes back after 3 s without waiting for
            // an answer to the request.
            runAction(engine::Sequence::create({engine::DelayTime::create(kVersusBlockSeconds),
                                                engine::CallFunc::create([this] { OnResume(); })})
                          .get());
            break;
        case BUTTON_100BALLS:
            StartGame(GameMode::HundredBall, engine::Random::intInRange(1, MetaInfo::GetInstance()->randomMapCount));
            break;
        case BUTTON_CLASSIC: StartGame(GameMode::Classic, 0); break;
        case BUTTON_TREASURE_BOX: OpenTreasureBox(); break;
        default: break;
    }
}

void MainScene::OnClick_Stage(engine::Ref* /*sender*/, int stage) {
    if (paused) return;
    AudioManager::GetInstance()->playEffect("05");
    StartGame(GameMode::Stage, stage);
}

// The freeze comes first: while the scene change fades, both click handlers then ignore a second
// tap, which would replace the scene again.
void MainScene::StartGame(GameMode mode, int number) {
    OnPause();
    engine::Log::debug("MainScene", "starting mode %d, number %d", static_cast<int>(mode), number);
    Director()->replaceScene(SceneRouter::CreateGameScene(mode, number, "", -1).get(), SceneRouter::kSceneFadeSeconds);
}

void MainScene::OpenPopup(engine::Node* popup) {
    // Checked before anything is paused: with no popup to close, nothing would resume the
    // listeners.
    if (!getParent()) {
        engine::Log::debug("MainScene", "the menu is in no scene: no popup opens");
        return;
    }
    Director()->getEventDispatcher()->pauseEventListenersForTarget(this, true);
    // The popup becomes a sibling of the layer, so pausing and resuming the layer's descendants
    // does not touch its listeners. Callers pass a pointer taken from a temporary reference; from
    // here on the scene keeps the popup alive.
    getParent()->addChild(popup);
}

// Resumes without looking for other open popups, so OnCrossPopup counts the scene's children
// before calling it.
void MainScene::ResumeListeners() { Director()->getEventDispatcher()->resumeEventListenersForTarget(this, true); }

// Yes saves the player's files and ends the application; more games answers like the more-games
// button, without a second click.
void MainScene::OpenExitDialog() {
    auto yes = [this] {
        ResumeListeners();
        // Saving has to come before end(), which shuts the application down.
        MainManager::GetInstance()->WriteUserInfo(false, false, true);
        engine::Log::debug("MainScene", "the player left the game");
        Director()->end();
    };
    // The listeners resume even when OnMoreGames has started a scene change; the paused flag still
    // blocks taps then. In its other outcomes the menu has to be usable again.
    auto more = [this] {
        OnMoreGames();
        ResumeListeners();
    };
    OpenPopup(ExitGamePopup::CreateLayer(yes, [this] { ResumeListeners(); }, more).get());
}

// The box opens only once its waiting time has passed; before that a toast tells how long the
// player still has to wait. The counter takes the box's rubies in when the player takes them
// from its popup.
void MainScene::OpenTreasureBox() {
    if (!MainManager::GetInstance()->GetTresureBox()) {
        ShowTreasureTimeLeft();
        return;
    }
    const int rubies = MetaInfo::GetInstance()->treasureBoxRubies;
    treasureReady = false;
    rubiesNotTaken += rubies;
    Refresh(false);
    OpenPopup(TresureBoxPopup::CreateLayer([this, rubies] {
                  rubiesNotTaken -= rubies;
                  ResumeListeners();
                  Refresh(false);
              }).get());
}

void MainScene::ShowTreasureTimeLeft() {
    const std::string clock = MyUtil::ClockText(MainManager::GetInstance()->GetTresureBoxSecondsLeft());
    Bridge()->SendToastMessage(
        MyUtil::FillIn(TextManager::GetInstance()->GetText(TEXT_TREASURE_WAIT), "{time}", clock));
}

void MainScene::OnMoreGames() {
    if (!CrossPromotion::IsMoreViewOk()) {
        Bridge()->SendMoreGame();
        return;
    }
    engine::RefPtr<engine::Scene> more = CrossPromotion::CreateMoreScene();
    if (!more) return;
    // Frozen only once there is a scene to go to; the returns above leave the menu usable.
    OnPause();
    Director()->replaceScene(more.get(), SceneRouter::kSceneFadeSeconds);
}
