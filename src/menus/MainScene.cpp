// Building the main menu and keeping it up to date: layout, counters, the treasure box, the
// stage list's scroll to progress, and the pause that freezes the whole screen.

#include "menus/MainScene.h"

#include "audio/AudioManager.h"
#include "bridge/NetworkManager.h"
#include "common/LocalisedFrameName.h"
#include "core/MainManager.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "menus/ListItemDelegate.h"
#include "menus/StageListRules.h"

namespace {

constexpr int kCounterZOrder = 10;
const engine::Color3B kUnavailableTint{128, 128, 128};
const engine::Size kStageTableSize(720.f, 842.f);
const engine::Vec2 kStageTablePosition(0.f, 178.f);

engine::Director* Director() { return engine::Director::getInstance(); }

// Any index other than 0 and 2 falls back to the English title.
const char* TitleFrameName(int languageIndex) {
    if (languageIndex == 0) return "title_kr.webp";
    if (languageIndex == 2) return "title_jp.webp";
    return "title_en.webp";
}

engine::RefPtr<engine::Sprite> FrameSprite(const std::string& frameName, const engine::Vec2& position) {
    auto sprite = engine::Sprite::createWithSpriteFrameName(frameName);
    sprite->setPosition(position);
    return sprite;
}

engine::RefPtr<engine::Label> CounterLabel(const engine::Vec2& position) {
    auto label = engine::Label::createWithBMFont("fonts/num_stageon.fnt", "");
    label->setBMFontSize(20.f);
    // Anchored at the right middle, so the last digit stays in place and longer numbers grow to
    // the left. The text is empty until Refresh sets it.
    label->setAnchorPoint({1.f, 0.5f});
    label->setPosition(position);
    return label;
}

// Down 20 units in 1 s and back up in 1 s, forever, easing in and out.
engine::RefPtr<engine::Action> Bobbing(const engine::Vec2& low) {
    // The y axis points up, so the target is the lower point: from (30, -10) the node moves to
    // (30, -30) and back. MoveTo takes absolute positions, so the node should already stand at the
    // starting point when the action begins.
    const engine::Vec2 high(low.x, low.y - 20.f);
    return engine::RepeatForever::create(engine::Sequence::create(
        {engine::EaseInOut::create(engine::MoveTo::create(1.f, high), 2.f),
         engine::EaseInOut::create(engine::MoveTo::create(1.f, low), 2.f)}));
}

// A tilt to 4 degrees, an elastic return and a rest, forever.
engine::RefPtr<engine::Action> Wobbling() {
    // One cycle lasts 0.1 + 0.4 + 0.5 = 1 second and ends at 0 degrees, so the repeats join
    // without a jump.
    return engine::RepeatForever::create(
        engine::Sequence::create({engine::RotateTo::create(0.1f, 4.f),
                                  engine::EaseElasticOut::create(engine::RotateTo::create(0.4f, 0.f), 0.3f),
                                  engine::DelayTime::create(0.5f)}));
}

}  // namespace

engine::RefPtr<engine::Scene> MainScene::createScene() {
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    // The scene's child list keeps the layer alive once the temporary reference from create is
    // gone.
    scene->addChild(create().get());
    return scene;
}

engine::RefPtr<MainScene> MainScene::create() {
    engine::RefPtr<MainScene> layer(new MainScene());
    layer->Build();
    return layer;
}

MainScene::MainScene() {
    // Registered under this layer's address with a lambda that captures it; the destructor removes
    // the entry so that no message reaches a destroyed layer.
    NetworkManager::GetInstance()->PushRefreshCallback(this, [this](signed char* message) { ReceiveMessage(message); });
}

MainScene::~MainScene() { NetworkManager::GetInstance()->PopRefreshCallback(this); }

void MainScene::Build() {
    MainManager* main = MainManager::GetInstance();
    main->ChangeSocialMedia(0);
    main->SetRewardAds(true, 0);
    // Refresh picks the visible box from this copy, not from MainManager, so a later change of
    // readiness shows only after the member is updated.
    treasureReady = main->GetCanGetTresureBox();
    AudioManager::GetInstance()->clearEffectDelay();
    // Must come before AddBackground, which divides by this scale.
    setScale(main->safeAreaScale.x, main->safeAreaScale.y);

    AddBackground();
    AddTitle();
    AddTopBar();
    AddRubyCounter();
    AddTreasureBox();
    AddStarCounter();
    AddStageList();
    AddBottomBar();
    ListenForBackKey();
}

engine::RefPtr<engine::Button> MainScene::CreateKindButton(const std::string& frameName, ButtonKind kind) {
    auto button = engine::Button::create(frameName);
    // Buttons made here share one handler and differ just in the kind they pass, so a new button
    // also needs its kind handled in OnClick_Btn.
    button->addClickEventListener([this, kind](engine::Ref* sender) { OnClick_Btn(sender, kind); });
    return button;
}

void MainScene::AddBackground() {
    auto background = engine::Sprite::create("image/bg_main.webp");
    const engine::Size visible = Director()->getVisibleSize();
    background->setPosition(visible.width / 2.f, visible.height / 2.f);
    // Cancels the layer's own scale so the picture keeps its size: with a layer scale of 0.9 the
    // background gets about 1.11, and the product is 1.
    background->setScale(1.f / getScaleX(), 1.f / getScaleY());
    addChild(background.get(), -10);
}

void MainScene::AddTitle() {
    auto title = FrameSprite(TitleFrameName(MainManager::GetInstance()->languageIndex), {360.f, 1201.f});
    auto exit = CreateKindButton("exit.webp", BUTTON_EXIT);
    // The button is a child of the title, so this position is relative to the title picture, not
    // the screen.
    exit->setPosition(660.f, 79.f);
    title->addChild(exit.get());
    addChild(title.get());
    titleSprite = title.get();
}

void MainScene::AddTopBar() {
    auto bar = FrameSprite("menu_common.webp", {360.f, 1071.f});
    const struct {
        std::string frame;
        engine::Vec2 position;
        ButtonKind kind;
    } buttons[] = {{"menu_google.webp", {40.f, 54.f}, BUTTON_GAME_SERVICE},
                   {WordedFrameName("ad_reward_main"), {274.5f, 53.f}, BUTTON_REWARD_AD},
                   {"menu_share.webp", {509.f, 54.f}, BUTTON_SHARE},
                   {"menu_more.webp", {591.f, 54.f}, BUTTON_MORE_GAME},
                   {"menu_option.webp", {673.f, 54.f}, BUTTON_OPTION}};
    for (const auto& entry : buttons) {
        auto button = CreateKindButton(entry.frame, entry.kind);
        button->setPosition(entry.position);
        bar->addChild(button.get());
        // Refresh uses rewardAdButton without a null check, so the table above must keep an entry
        // of this kind.
        if (entry.kind == BUTTON_REWARD_AD) rewardAdButton = button.get();
    }
    addChild(bar.get());
}

void MainScene::AddRubyCounter() {
    // The counter itself is a button and opens the same kind as the shop button in the bottom bar.
    auto ruby = CreateKindButton("resources_ruby.webp", BUTTON_SHOP);
    ruby->setPosition(102.f, 984.f);
    ruby->addChild(FrameSprite("ruby_plus.webp", {200.f, 28.f}).get());
    auto label = CounterLabel({167.f, 27.f});
    ruby->addChild(label.get(), kCounterZOrder);
    rubyLabel = label.get();
    addChild(ruby.get(), kCounterZOrder);
}

void MainScene::AddTreasureBox() {
    // The open and closed boxes are two buttons at one position; Refresh shows exactly one of
    // them, according to treasureReady.
    const engine::Vec2 position(353.f, 984.f);
    auto box = CreateKindButton("playtime_on.webp", BUTTON_TREASURE_BOX);
    box->setPosition(position);
    auto gift = engine::SkeletonAnimation::createWithJsonFile("spine/gift_icon.json", "spine/gift_icon.atlas");
    gift->setAnimation(0, "animation", true);
    gift->setPosition(32.f, 27.f);
    box->addChild(gift.get());
    const engine::Vec2 getMarkLow(30.f, -10.f);
    auto getMark = FrameSprite(WordedFrameName("main_playtime_get"), getMarkLow);
    getMark->runAction(Bobbing(getMarkLow).get());
    box->addChild(getMark.get());
    addChild(box.get(), kCounterZOrder);
    treasureButton = box.get();

    // The closed box answers a tap too: with its time left, or by opening once the time is up.
    auto off = CreateKindButton("playtime_off.webp", BUTTON_TREASURE_BOX);
    off->setPosition(position);
    addChild(off.get(), kCounterZOrder);
    treasureOffButton = off.get();
}

void MainScene::AddStarCounter() {
    auto star = FrameSprite("resources_star.webp", {603.f, 986.f});
    auto label = CounterLabel({180.f, 24.f});
    star->addChild(label.get(), kCounterZOrder);
    starLabel = label.get();
    addChild(star.get(), kCounterZOrder);
}

void MainScene::AddStageList() {
    // The member reference keeps the delegate alive beyond this method, since the table goes on
    // asking it for rows while the player scrolls.
    listItemDelegate_ = ListItemDelegate::create();
    listItemDelegate_->SetMainScene(this);
    auto table = engine::TableView::create(listItemDelegate_.get(), kStageTableSize);
    table->setTableDelegate(listItemDelegate_.get());
    table->setDirection(engine::ScrollView::Direction::VERTICAL);
    table->setBounceable(false);
    table->setPosition(kStageTablePosition);
    // Loading comes after the delegate, scene and direction are set, so the first rows are laid
    // out with them in place. Refresh later reads the table's scroll limits, which depend on the
    // loaded content.
    table->reloadData();
    addChild(table.get());
    stageTable = table.get();
}

void MainScene::AddBottomBar() {
    const engine::Vec2 centre(360.f, 75.f);
    addChild(FrameSprite("menu_mode.webp", centre).get());
    const struct {
        const char* base;  // the picture's name before its language suffix
        float x;
        ButtonKind kind;
    } buttons[] = {{"bottom_bt_shop", -276.f, BUTTON_SHOP},
                   {"bottom_bt_ball", -138.f, BUTTON_BALL_SHOP},
                   {"bottom_bt_classic", 0.f, BUTTON_CLASSIC},
                   {"bottom_bt_multi", 138.f, BUTTON_MULTI},
                   {"bottom_bt_100balls", 276.f, BUTTON_100BALLS}};
    for (const auto& entry : buttons) {
        auto button = CreateKindButton(WordedFrameName(entry.base), entry.kind);
        // These buttons are children of the layer, not of the bar picture, so the offsets are
        // added to the bar's centre: the shop lands at x = 360 - 276 = 84 and the last button at
        // 636, both at y = 65.
        button->setPosition(centre.x + entry.x, centre.y - 10.f);
        if (entry.kind == BUTTON_100BALLS) button->runAction(Wobbling().get());
        addChild(button.get());
    }
}

void MainScene::ListenForBackKey() {
    auto listener = engine::EventListenerKeyboard::create();
    listener->onKeyReleased = [this](engine::KeyCode key, engine::Event*) {
        // The back key takes the same route as the exit button but passes a null sender, so
        // OnClick_Btn must not rely on having one for this kind.
        if (key == engine::KeyCode::BACK) OnClick_Btn(nullptr, BUTTON_EXIT);
    };
    // Tying the listener to this layer lets it be paused together with the layer's other listeners
    // while a popup is open.
    Director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener.get(), this);
}

void MainScene::onEnter() {
    Layer::onEnter();
    Refresh(true);
}

void MainScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // Repeats the update made in onEnter, so values that changed during the transition are shown
    // and the list is placed again.
    Refresh(true);
}

void MainScene::Refresh(bool scrollToProgress) {
    // Pausing and resuming at once gathers whatever is running, adds it to targets held from an
    // earlier pause and restarts them together. A call to Refresh therefore ends any pause in
    // force: afterwards the paused flag is false and both lists are empty.
    OnPause();
    OnResume();
    treasureButton->setVisible(treasureReady);
    treasureOffButton->setVisible(!treasureReady);
    MainManager* main = MainManager::GetInstance();
    // With 120 rubies stored and 20 granted but not yet taken, the counter shows 100; it reaches
    // 120 once rubiesNotTaken is back to 0.
    rubyLabel->setString(std::to_string(main->GetGold() - rubiesNotTaken));
    starLabel->setString(std::to_string(main->GetTotalStar()));
    ShowRewardAdReady(main->GetReadyRewardAds());
    // Without the scroll request the list stays where the player left it.
    if (!scrollToProgress) return;
    const float offsetY = stage_list::ProgressOffsetY(main->GetStageClearIndex(),
                                                      stageTable->getMinContainerOffset().y,
                                                      stageTable->getMaxContainerOffset().y);
    stageTable->setContentOffset({0.f, offsetY});
}

// The button has no disabled picture: while no advertisement is ready it shows its own, greyed.
void MainScene::ShowRewardAdReady(bool ready) {
    rewardAdButton->setEnabled(ready);
    // Cascading passes the tint on to the button's child nodes. White restores the normal colours,
    // because a tint multiplies them; 128 of 255 roughly halves their brightness.
    rewardAdButton->setCascadeColorEnabled(true);
    rewardAdButton->setColor(ready ? engine::Color3B::WHITE : kUnavailableTint);
}

void MainScene::OnPause() {
    paused = true;
    // Targets are appended, not replaced, so a second pause before OnResume does not lose those
    // recorded by the first. The stored references keep action nodes alive meanwhile, whereas
    // scheduler targets are plain pointers that own nothing. Actions started after this call are
    // not in the list and keep running.
    for (auto& target : Director()->getActionManager()->pauseAllRunningActions()) pausedActionTargets.push_back(target);
    pausedSchedulerTargets.merge(
        Director()->getScheduler()->pauseAllTargetsWithMinPriority(engine::Scheduler::PRIORITY_NON_SYSTEM_MIN));
}

void MainScene::OnResume() {
    paused = false;
    Director()->getActionManager()->resumeTargets(pausedActionTargets);
    Director()->getScheduler()->resumeTargets(pausedSchedulerTargets);
    // Cleared only after resuming, since the lists say what to restart. This also releases the
    // held nodes and keeps the next OnResume from restarting old targets; with no pause before it,
    // the method finds both lists empty.
    pausedActionTargets.clear();
    pausedSchedulerTargets.clear();
}
