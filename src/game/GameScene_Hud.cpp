// HUD: brings the counters, markers, bottom buttons and the mode's top bar up to date with the
// game, shows the first-stage finger hint, and opens the pause popup and the ball shop.

#include <algorithm>
#include <string>

#include "bridge/NetworkManager.h"
#include "core/MainManager.h"
#include "core/MetaInfo.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "game/GameScene.h"
#include "game/GameSceneNumbers.h"
#include "menus/ShopPopup.h"

namespace {

// Copies the state of the shot, items, score, aim and match into the HUD nodes, and opens two
// popups from button handlers. Refresh is the entry point: it picks the between-shots or
// during-shot layout, then updates the item buttons, the finger hint and the bar of the current
// mode. It is written to be called again at any time. What must not restart on a repeated call is
// guarded by state kept in the nodes themselves (running actions, visibility, child count) or by
// the score's shown mark.
constexpr const char* kLogTag = "GameScene";



// The ball counter stands beside the launcher, on its left near the right wall.
constexpr float kCounterFlipX = 600.f;
const engine::Vec2 kCounterRightOffset{20.f, 0.f};
const engine::Vec2 kCounterLeftOffset{-50.f, 0.f};

// Both heights are positions inside the drop button, 20 points apart.
const engine::Vec2 kBadgeBobHigh{-50.f, 75.f};
const engine::Vec2 kBadgeBobLow{-50.f, 55.f};
constexpr float kBobEaseRate = 2.f;

const engine::Size kVersusFlagSize{34.f, 24.f};

// The finger hint: it shrinks onto the board, drags right and back, and lifts again.
const engine::Vec2 kFingerStart{150.f, 500.f};
// Serves as the finger's starting scale and as the scale each round ends on, so the loop repeats
// without a jump.
constexpr float kFingerLiftedScale = 1.3f;
constexpr float kFingerPressTime = 0.2f;
constexpr float kFingerPauseTime = 0.2f;
constexpr float kFingerLiftTime = 0.6f;
constexpr float kFingerDragDistance = 450.f;

constexpr float kFullPercentage = 100.f;

// An item past the end of the package table reads as price 0.
int PackagePrice(const MetaInfo& meta, int item) {
    return item < static_cast<int>(meta.itemPackages.size()) ? meta.itemPackages[item].price : 0;
}

void SetEnabledIfChanged(engine::MenuItem* button, bool enabled) {
    if (button->isEnabled() != enabled) button->setEnabled(enabled);
}

// Bobs the node for ever between the two badge heights, unless it already moves.
void BobBadge(engine::Node* badge, float legTime) {
    // Every refresh during a shot comes through here; without this test each one would stack
    // another endless bob on the badge.
    if (badge->getNumberOfRunningActions() > 0) return;
    // MoveTo aims at fixed positions, so a badge stopped halfway by RefreshDropButton returns to
    // the same two heights when it bobs again.
    auto up = engine::EaseInOut::create(engine::MoveTo::create(legTime, kBadgeBobHigh), kBobEaseRate);
    auto down = engine::EaseInOut::create(engine::MoveTo::create(legTime, kBadgeBobLow), kBobEaseRate);
    badge->runAction(engine::RepeatForever::create(engine::Sequence::create({up, down})));
}

// The two drags cancel out, so every round ends where it began: from x 150 to 600 and back. With a
// moveTime of 1 second a round lasts 0.2 + 0.2 + 1 + 1 + 0.2 + 0.6 = 3.2 seconds.
engine::RefPtr<engine::Action> FingerHintMotion(float moveTime) {
    return engine::RepeatForever::create(engine::Sequence::create({
        engine::ScaleTo::create(kFingerPressTime, 1.f),
        engine::DelayTime::create(kFingerPauseTime),
        engine::MoveBy::create(moveTime, {kFingerDragDistance, 0.f}),
        engine::MoveBy::create(moveTime, {-kFingerDragDistance, 0.f}),
        engine::DelayTime::create(kFingerPauseTime),
        engine::ScaleTo::create(kFingerLiftTime, kFingerLiftedScale),
    }));
}

// Returns a reference, so the fallback is a static string that outlives the call.
const std::string& TextAt(const std::vector<std::string>& texts, size_t index) {
    static const std::string empty;
    return index < texts.size() ? texts[index] : empty;
}

// Width and height are scaled separately, so a picture of any proportions fills the 34 x 24 box:
// 68 x 48 gets 0.5 and 0.5, 68 x 24 gets 0.5 and 1. The size is read after the frame is set, and
// the test keeps an empty size from dividing by zero.
void ShowFlag(engine::Sprite* flag, const std::string& nation) {
    flag->setSpriteFrame(nation + ".webp");
    const engine::Size& size = flag->getContentSize();
    if (size.width > 0.f && size.height > 0.f)
        flag->setScale(kVersusFlagSize.width / size.width, kVersusFlagSize.height / size.height);
}

}  // namespace

int GameScene::GetBallTotal() const { return shot_.BallCount() + items_.ItemBalls() + shot_.BonusBalls(); }

void GameScene::Refresh() {
    if (shot_.PlayActive())
        RefreshDuringShot();
    else
        RefreshBetweenShots();
    RefreshItemButtons();
    if (phase_.Hint()) Refresh_Tutorial();
    hud_.launcherBall->setPosition(aim_.LaunchPoint());
    RefreshTopBar();
}

void GameScene::RefreshBetweenShots() {
    hud_.ballCounter->setString(std::to_string(GetBallTotal()));
    // With the launcher at x 620 the offset moves the counter 50 to the left; at x 100 it moves it
    // 20 to the right. The position comes from the launch point, not from the launcher ball's
    // node, because Refresh moves that node only later.
    const engine::Vec2& offset = aim_.LaunchPoint().x >= kCounterFlipX ? kCounterLeftOffset : kCounterRightOffset;
    hud_.ballCounter->setPosition(aim_.LaunchPoint() + hud_.launcherBall->getAnchorPointInPoints() + offset);

    hud_.launcherBall->setVisible(true);
    hud_.nextLaunchMarker->setVisible(false);
    ShowWaringPanel();

    // This set of buttons mirrors the one in RefreshDuringShot. Each side writes all five, so a
    // button added to one needs its opposite in the other.
    hud_.thunderButton->setVisible(true);
    hud_.controlBar->setVisible(true);
    hud_.extraBallsButton->setVisible(true);
    hud_.dropButton->setVisible(false);
    hud_.undoButton->setVisible(false);
}

// Above a hundred balls a volley is carried by a hundred physical balls; the launcher shows
// until the first of them has come back.
void GameScene::RefreshDuringShot() {
    const int total = GetBallTotal();
    // With 87 balls in total and 30 launched the counter reads 57; once the last ball is out it
    // goes blank rather than showing 0.
    const int toLaunch = total - shot_.LaunchedCount();
    hud_.ballCounter->setString(toLaunch < 1 ? "" : std::to_string(toLaunch));

    const int volley = std::min(total, meta_->ballsPerVolleyStep);
    // Counts the children of the ball layer, so it relies on that layer holding only the volley's
    // balls. With 250 balls and a step of 100 the volley is 100: at 100 children the launcher
    // shows, at 99 the marker takes its place.
    const bool noneBack = static_cast<int>(layers_.ballLayer->getChildrenCount()) >= volley;
    hud_.launcherBall->setVisible(noneBack);
    hud_.nextLaunchMarker->setVisible(!noneBack);
    if (!noneBack) hud_.nextLaunchMarker->setPosition(aim_.NextLaunchPoint());

    hud_.thunderButton->setVisible(false);
    hud_.controlBar->setVisible(false);
    hud_.extraBallsButton->setVisible(false);
    hud_.dropButton->setVisible(true);
    hud_.undoButton->setVisible(stage_.Mode() != GameMode::Multi);
    RefreshDropButton();

    // Owned stock is not asked about, because UseUndo always pays with a newly bought package.
    SetEnabledIfChanged(hud_.undoButton, main_->CanBuyItem(kUndoItem));
    hud_.undoPriceLabel->setString(std::to_string(PackagePrice(*meta_, kUndoItem)));
}

// A free drop shows its "free" badge; once none is left the drop shows its ruby badge and is
// enabled only while the player can buy one.
void GameScene::RefreshDropButton() {
    engine::Node* freeBadge = hud_.dropButton->getChildByTag(kDropFreeTag);
    engine::Node* rubyBadge = hud_.dropButton->getChildByTag(kDropRubyTag);
    const bool free = items_.FreeDropsLeft() > 0;
    engine::Node* shown = free ? freeBadge : rubyBadge;
    engine::Node* hidden = free ? rubyBadge : freeBadge;
    // Set before the badges are checked, so the button's state is right even if a badge is absent.
    SetEnabledIfChanged(hud_.dropButton, free || main_->CanBuyItem(kDropItem));
    if (!shown || !hidden) return;
    hidden->setVisible(false);
    hidden->stopAllActions();
    shown->setVisible(true);
    BobBadge(shown, meta_->hintBobTime);
}

void GameScene::RefreshItemButtons() {
    const bool versus = stage_.Mode() == GameMode::Multi;
    // Mirrors PayForItem, which takes from the stock first and buys otherwise. Outside versus the
    // buttons stay enabled even when the player cannot pay, since the tap then leads to the ruby
    // shop; versus offers no shop, so there they are disabled.
    auto payable = [this](int item) { return main_->GetItem(item) > 0 || main_->CanBuyItem(item); };
    if (!phase_.Ready()) {
        SetEnabledIfChanged(hud_.ballSkinButton, false);
        SetEnabledIfChanged(hud_.thunderButton, false);
        SetEnabledIfChanged(hud_.extraBallsButton, false);
    } else {
        // Extra balls can be used once per shot; item balls already added keep the button off.
        const bool extraBallsFree = items_.ItemBalls() == 0;
        SetEnabledIfChanged(hud_.ballSkinButton, true);
        SetEnabledIfChanged(hud_.thunderButton, !versus || payable(kThunderItem));
        SetEnabledIfChanged(hud_.extraBallsButton, extraBallsFree && (!versus || payable(kExtraBallsItem)));
    }

    const std::pair<int, engine::Label*> labels[] = {{kThunderItem, hud_.thunderLabel},
                                                     {kExtraBallsItem, hud_.extraBallsLabel}};
    for (const auto& [item, label] : labels) {
        const int owned = main_->GetItem(item);
        // The label has two meanings, told apart by the badge: with 3 owned it reads 3 and the
        // badge is hidden, with none owned it reads the price and the badge shows.
        if (engine::Node* badge = label->getChildByTag(kBadgeTag)) badge->setVisible(owned == 0);
        label->setString(std::to_string(owned == 0 ? PackagePrice(*meta_, item) : owned));
    }
}

void GameScene::RefreshTopBar() {
    // All bars are hidden first and the mode's own is shown again, so at most one is visible; a
    // mode without a case below would show none.
    for (engine::Node* top : {hud_.stageTop.node, hud_.classicTop.node, hud_.hundredTop.node, hud_.versusTop.node})
        top->setVisible(false);
    switch (stage_.Mode()) {
        case GameMode::Stage: RefreshStageTop(); break;
        case GameMode::HundredBall:
            hud_.hundredTop.node->setVisible(true);
            hud_.hundredTop.scoreLabel->setString(std::to_string(score_.Score()));
            break;
        case GameMode::Classic: RefreshClassicTop(); break;
        case GameMode::Multi: RefreshVersusTop(); break;
    }
}

// The gauge runs towards the score's share of the star base score; a star mark lights once,
// when the score first reaches its share.
void GameScene::RefreshStageTop() {
    StageTopNodes& top = hud_.stageTop;
    top.node->setVisible(true);
    top.scoreLabel->setString(std::to_string(score_.Score()));
    // Rows still to enter; a bare "0" on a stage that fits the board would only puzzle.
    const size_t rowsToCome = stage_.Queues()[0].size();
    top.rowsLabel->setString(std::to_string(rowsToCome));
    top.rowsLabel->setVisible(rowsToCome > 0);

    // The gauge animation starts once per score change. Restarting it on every refresh would keep
    // setting it back before it arrived.
    if (score_.ScoreChangedSinceShown()) {
        score_.MarkScoreShown();
        // A score of 300 against a base of 1200 gives 25; 1500 would give 125 and is cut to 100. A
        // base of 0 counts as full and avoids the division.
        const float percentage =
            score_.StarBaseScore() > 0
                ? std::min(kFullPercentage, score_.Score() * kFullPercentage / score_.StarBaseScore())
                : kFullPercentage;
        top.scoreGauge->stopAllActions();
        top.scoreGauge->runAction(engine::ProgressTo::create(meta_->scoreBarTime, percentage));
    }

    const engine::Size& gauge = top.scoreGauge->getContentSize();
    for (int star = 0; star < static_cast<int>(top.starMarks.size()); ++star) {
        const float rate = star < static_cast<int>(meta_->starRates.size()) ? meta_->starRates[star] : 0.f;
        // A rate of 0.5 on a gauge 400 wide puts the mark at x 200; a star without a rate sits at
        // the left end.
        top.starMarks[star]->setPosition(rate * gauge.width, gauge.height);
        engine::SkeletonAnimation* light = top.starAnimations[star];
        // Visibility doubles as the record that the star has been lit, so showing this node
        // elsewhere would suppress its animation.
        if (!light->isVisible() && ReachesStar(star)) {
            light->setVisible(true);
            light->setAnimation(0, "ingame_star", false);
        }
    }
}

void GameScene::RefreshClassicTop() {
    ClassicTopNodes& top = hud_.classicTop;
    top.node->setVisible(true);
    // Taking the larger value lets the best score climb along with a running record.
    top.bestLabel->setString(std::to_string(std::max(main_->GetScore(kClassicBestSlot), score_.Score())));
    top.scoreLabel->setString(std::to_string(score_.Score()));
}

// Each side's count is the blocks it has broken so far.
void GameScene::RefreshVersusTop() {
    VersusTopNodes& top = hud_.versusTop;
    top.node->setVisible(true);
    hud_.ballSkinButton->setVisible(false);
    hud_.pauseButton->setVisible(false);

    const std::vector<std::string>& texts = versus_.VersusTexts();
    // The texts hold a nation and a name per side: entries 0 and 1 for the player, 2 and 3 for the
    // opponent.
    ShowFlag(top.flags[0], TextAt(texts, 0));
    ShowFlag(top.flags[1], TextAt(texts, 2));
    top.names[0]->setString(TextAt(texts, 1));
    top.names[1]->setString(TextAt(texts, 3));
    const int total = versus_.VersusBlockTotal();
    // With 60 blocks in total and 45 remaining, the count is 15.
    top.counts[0]->setString(std::to_string(total - stage_.RemainingBlockCount()));
    top.counts[1]->setString(std::to_string(total - versus_.OpponentRemainingBlockCount()));
    top.balls[0]->setSpriteFrame(main_->GetBallImage(main_->GetUser()->ballIndex, 1));
    top.balls[1]->setSpriteFrame(main_->GetBallImage(versus_.OpponentBallSkin(), 1));
    const float versusTime = meta_->versusTime > 0.f ? meta_->versusTime : 1.f;
    // Overrun time is held at 0, and a versus time that is not positive was replaced by 1 above so
    // the division stays valid.
    top.timeGauge->setPercentage(std::max(0.f, versus_.RemainingVersusTime()) * kFullPercentage / versusTime);
}

void GameScene::Refresh_Tutorial() {
    engine::Node* layer = layers_.tutorialLayer;
    // Refresh calls in only while the hint is on, so clearing the layer takes a direct call after
    // the hint has ended.
    if (!phase_.Hint()) {
        layer->removeAllChildren();
        return;
    }
    // A child in the layer means the finger is already moving; without this test each refresh
    // would add another.
    if (layer->getChildrenCount() > 0) return;
    auto finger = engine::Sprite::createWithSpriteFrameName("finger.webp");
    finger->setPosition(kFingerStart);
    finger->setScale(kFingerLiftedScale);
    layer->addChild(finger.get());
    finger->runAction(FingerHintMotion(meta_->tutorialMoveTime).get());
}

// The pause popup opens only over a running game that is not already under a popup.
void GameScene::OnClick_Pause(engine::Ref* /*sender*/) {
    // The host's interruption message also lands here, with a null sender and at any moment, so
    // the state is tested here instead of relying on the pause button being hidden or disabled.
    if (pause_.Holds()) {
        engine::Log::debug(kLogTag, "PAUSE : Already Paused");
        return;
    }
    if (score_.HasEnded()) {
        engine::Log::debug(kLogTag, "PAUSE : alreadyResultPopup");
        return;
    }
    if (!phase_.Started()) {
        engine::Log::debug(kLogTag, "PAUSE : isStart false");
        return;
    }
    OpenPausePopup();
}

// The ball shop over the paused game; the skin chosen there becomes the launcher's.
void GameScene::OnClick_BallSelect(engine::Ref* /*sender*/) {
    OnPause();
    NetworkManager::GetInstance()->SendHideBarAd();
    // The callback holds this reference, so the scene stays alive for as long as the shop keeps
    // the callback.
    engine::RefPtr<GameScene> self(this);
    auto shop = ShopPopup::CreateLayer(true, [self] {
        self->OnResume();
        self->SetBallData(-1, -1.f);
        self->Refresh();
        if (self->stage_.Mode() != GameMode::Multi) NetworkManager::GetInstance()->SendShowBarAd();
    });
    // The shop becomes a sibling of the scene, not its child, so the scene must already have a
    // parent.
    getParent()->addChild(shop.get());
}
