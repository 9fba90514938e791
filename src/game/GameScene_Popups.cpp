// The popups the play scene opens over itself: the pause popup with its leave questions, the
// continue offer when the blocks reach the bottom line, the result popup at the game end, and
// the shop when rubies run short. They are added to the scene's parent over the paused scene.

#include <algorithm>

#include "audio/AudioManager.h"
#include "bridge/NetworkManager.h"
#include "core/GlobalTextList.h"
#include "core/MainManager.h"
#include "core/MetaInfo.h"
#include "core/SceneRouter.h"
#include "core/TextManager.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "menus/MessagePopup.h"
#include "menus/ShopPopup.h"
#include "popups/ContinuePopup.h"
#include "popups/GamePausePopup.h"
#include "popups/GameResultPopup.h"
#include "game/GameScene.h"
#include "game/GameSceneNumbers.h"

namespace {

constexpr const char* kLogTag = "GameScene";

// The pause, continue and question popups share one place on the scene's parent; the game end
// removes whichever of them is open before the result popup opens.
constexpr int kPopupZOrder = 1;
constexpr int kInGamePopupTag = 1;

constexpr int kClearedRowCount = 3;  // the continue clears rows 0 to 2

NetworkManager* Network() { return NetworkManager::GetInstance(); }

std::string Text(GlobalTextList id) { return TextManager::GetInstance()->GetText(id); }

// False, with a log line, when the scene is not attached to a scene to open popups on.
bool AddPopup(engine::Node* scene, engine::Node* popup, int tag = engine::Node::INVALID_TAG) {
    engine::Node* parent = scene->getParent();
    if (!parent) {
        engine::Log::debug(kLogTag, "a popup cannot open: the play scene is not attached");
        return false;
    }
    parent->addChild(popup, kPopupZOrder, tag);
    return true;
}

}  // namespace

void GameScene::OpenPausePopup() {
    audio_->playEffect("05");
    OnPause();
    Network()->SendHideBarAd();
    if (stage_.Mode() != GameMode::Multi) Network()->SendShowMidAd();
    auto popup = GamePausePopup::CreateLayer(
        false,
        [this] {
            Network()->SendHideMidAd();
            AskBeforeLeaving(GameAction::Home, {});
        },
        [this] {
            Network()->SendHideMidAd();
            AskBeforeLeaving(GameAction::Retry, {0});
        },
        [this] {
            Network()->SendHideMidAd();
            if (stage_.Mode() != GameMode::Multi) Network()->SendShowBarAd();
            OnResume();
        });
    AddPopup(this, popup.get(), kInGamePopupTag);
}

void GameScene::AskBeforeLeaving(GameAction action, const std::vector<int>& parameters) {
    auto question = MessagePopup::CreateLayer(
        Text(TEXT_LEAVE_CONFIRM), MESSAGE_BTN_YES_NO,
        [this, action, parameters] {
            OnResume();
            RunGameAction(action, parameters);
        },
        [this] {
            OnResume();
            if (stage_.Mode() != GameMode::Multi) Network()->SendShowBarAd();
        });
    AddPopup(this, question.get(), kInGamePopupTag);
}

// The game counts as ended (nothing else may open or score) and the scene stays paused under
// the message until the player is sent home.
void GameScene::TellStageUnplayable() {
    score_.EndPlay();
    OnPause();
    auto message = MessagePopup::CreateLayer(
        Text(TEXT_STAGE_UNPLAYABLE), MESSAGE_BTN_OK,
        [this] {
            ResumeSchedulerAndActions();
            engine::Director::getInstance()->replaceScene(SceneRouter::CreateMainMenuScene(),
                                                          SceneRouter::kSceneFadeSeconds);
        },
        {});
    AddPopup(this, message.get(), kInGamePopupTag);
}

// Every continue of a game costs more than the one before, up to the last price of the ladder.
void GameScene::OpenContinuePopup() {
    if (score_.HasEnded()) return;
    const std::vector<int>& prices = meta_->continuePrices;
    if (prices.empty()) {
        engine::Log::debug(kLogTag, "GameOver: no continue prices, the game ends lost");
        RunGameAction(GameAction::GameEnd, {kLost});
        return;
    }
    const int price = prices[std::min<size_t>(items_.ContinuesUsed(), prices.size() - 1)];
    Network()->SendHideBarAd();
    OnPause();
    auto popup = ContinuePopup::CreateLayer(
        price, [this, price] { BuyContinue(price); },
        [this] {
            OnResume();
            RunGameAction(GameAction::GameEnd, {kLost});
        });
    AddPopup(this, popup.get(), kInGamePopupTag);
}

// Too few rubies: the shop, and the offer again when it closes.
void GameScene::BuyContinue(int price) {
    OnResume();
    if (!main_->UseGold(price)) {
        OpenShopForRubies([this] {
            Refresh();
            RunGameAction(GameAction::GameOver, {});
        });
        return;
    }
    const int lastPriceIndex = static_cast<int>(meta_->continuePrices.size()) - 1;
    items_.CountContinue(lastPriceIndex);
    if (stage_.Mode() != GameMode::Multi) Network()->SendShowBarAd();
    audio_->playEffect("snd14");
    ClearBottomRows();
}

// The blocks break through the normal resolution, so bombs among them still go off.
void GameScene::ClearBottomRows() {
    const float centreX = engine::Director::getInstance()->getVisibleSize().width / 2.f;
    for (int r = 0; r < kClearedRowCount; ++r) {
        const float rowCentreY = GetBlockPos({0, r}).y + meta_->cellSize.height / 2.f;
        PlayEffectAnimation("resultboom_effect", "resultboom_effect", {centreX, rowCentreY}, kRowClearTag, [this] {
            if (CheckGameClear()) RunGameAction(GameAction::GameEnd, {kWon});
        });
        for (int c = 0; c < kBoardColumns; ++c) DamageBlock({c, r}, meta_->clearDamage);
    }
}

void GameScene::OpenResultPopup(const std::vector<int>& results) {
    if (engine::Node* parent = getParent()) {
        while (parent->getChildByTag(kInGamePopupTag)) parent->removeChildByTag(kInGamePopupTag);
    }
    auto popup = GameResultPopup::CreateLayer(
        stage_.Mode(), results, versus_.VersusTexts(), [this] { RunGameAction(GameAction::Retry, {1}); },
        [this] { RunGameAction(GameAction::NextStage, {}); }, [this] { RunGameAction(GameAction::Home, {}); });
    if (stage_.Mode() == GameMode::Multi) popup->ShowMatchEnd(versus_.Ended());
    AddPopup(this, popup.get());
}

bool GameScene::AskForReview(GameAction action) {
    const std::vector<int> parameters = action == GameAction::Retry ? std::vector<int>{1} : std::vector<int>{};
    auto answer = [this, action, parameters](bool accepted) {
        main_->SetReview(accepted);
        RunGameAction(action, parameters);
    };
    auto question = MessagePopup::CreateLayer(Text(TEXT_REVIEW_QUESTION), MESSAGE_BTN_YES_NO, [answer] { answer(true); },
                                              [answer] { answer(false); });
    return AddPopup(this, question.get(), kInGamePopupTag);
}

void GameScene::OpenShopForRubies(std::function<void()> onClosed) {
    Network()->SendToastMessage(Text(TEXT_NOT_ENOUGH_RUBY));
    OnPause();
    Network()->SendHideBarAd();
    auto shop = ShopPopup::CreateLayer(false, [this, onClosed = std::move(onClosed)] {
        OnResume();
        if (onClosed) onClosed();
    });
    AddPopup(this, shop.get());
}
