// The main menu's host messages (each reaction runs during the next frame, as a one-shot action
// on the layer) and the cross-promotion popup shown right after the menu opens.

#include "bridge/HostMessage.h"
#include "core/CrossPromotion.h"
#include "core/MainManager.h"
#include "core/MetaInfo.h"
#include "core/TextManager.h"
#include "engine/actions/InstantActions.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "menus/MainScene.h"
#include "menus/MessagePopup.h"
#include "menus/PopupStack.h"
#include "menus/RewardPopup.h"

namespace {
engine::EventDispatcher* Dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }
}  // namespace

void MainScene::ReceiveMessage(signed char* message) {
    if (!message) return;
    std::function<void()> reaction;
    switch (HostMessage::KindOf(message)) {
        case HostMessageKind::RecordReloaded:
            reaction = [this] {
                stageTable->reloadData();
                Refresh(true);
            };
            break;
        case HostMessageKind::RewardAdLoaded: reaction = [this] { OnRewardAdLoaded(); }; break;
        case HostMessageKind::RewardAdWatched:
            reaction = [this] { OnRubiesGranted(MetaInfo::GetInstance()->rewardAdRubies); };
            break;
        case HostMessageKind::RubyGrant:
            reaction = [this, amount = HostMessage::ReadInt32(message)] { OnRubiesGranted(amount); };
            break;
        default: return;
    }
    runAction(engine::CallFunc::create(reaction).get());
}

// The rubies are already granted by the bridge (a host grant or a watched advertisement); this
// only tells the player, and the counter takes them in when the player takes them.
void MainScene::OnRubiesGranted(int amount) {
    engine::Node* scene = getParent();
    if (!scene) return;
    popup_stack::PauseAllButFirstChild(scene);
    if (amount >= 1) {
        rubiesNotTaken += amount;
        scene->addChild(RewardPopup::CreateLayer(amount, [this, scene, amount] {
                            rubiesNotTaken -= amount;
                            popup_stack::ResumeSecondToLastChild(scene);
                            Refresh(true);
                        }).get());
        return;
    }
    const std::string text = TextManager::GetInstance()->GetText(TEXT_NO_RUBY_GRANTED);
    scene->addChild(
        MessagePopup::CreateLayer(text, MESSAGE_BTN_OK, [scene] { popup_stack::ResumeSecondToLastChild(scene); }, [] {}).get());
}

// The menu withdrew its permission when the player started the last advertisement; a new one
// loaded is offered at once, for as long as the menu stays.
void MainScene::OnRewardAdLoaded() {
    MainManager* main = MainManager::GetInstance();
    main->SetRewardAds(true, 0);
    ShowRewardAdReady(main->GetReadyRewardAds());
}

// Another popup still open over the menu keeps it blocked when this one closes.
void MainScene::OnCrossPopup() {
    engine::RefPtr<engine::Node> popup = CrossPromotion::CreateCrossPopup([this] {
        if (getParent() && getParent()->getChildrenCount() <= 3) ResumeListeners();
    });
    if (!popup || !getParent()) return;
    runAction(engine::CallFunc::create([this] { Dispatcher()->pauseEventListenersForTarget(this, true); }).get());
    getParent()->addChild(popup.get(), kCrossPopupZOrder);
}
