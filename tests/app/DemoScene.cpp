/*
 * Builds the demo screen from code-made pictures and labels and reacts to one button and the
 * keyboard. create() adds all the children and prepares the key listener; onEnter then registers
 * that listener and starts the music, and onExit stops the music. Clicks and key presses end in
 * two handlers that update a field and its label together, and describeState reports the same
 * fields. The layout uses fixed positions on a 720 x 1280 design, with 360 as the middle.
 */
#include "DemoScene.h"

#include <array>

#include "DemoArt.h"
#include "app/KeyNames.h"
#include "app/StateDump.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TransformActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/sprites/ClippingNode.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace tandrelle {
namespace {

using engine::Color3B;
using engine::Color4B;
using engine::Label;
using engine::RefPtr;
using engine::Sprite;
using engine::Vec2;

constexpr const char* kButtonFrame = "demo_button";
constexpr const char* kClickSound = "audio/wav/eff/05.wav";
constexpr const char* kMusic = "audio/wav/bgm/snd01.wav";
constexpr float kMusicVolume = 0.5f;
constexpr const char* kFont = "DejaVu Sans";
constexpr int kBlockColumns = 5;
constexpr int kBlockRows = 3;
constexpr float kBlockSize = 112.f;
constexpr float kBlockGap = 16.f;
// Height of the top row's centre; the rows below follow at steps of 112 + 16 = 128, so at 752 and
// 624.
constexpr float kBlockTopY = 880.f;

// Indexed by row, so its length is tied to kBlockRows.
const std::array<Color3B, kBlockRows> kRowColours = {Color3B(255, 110, 110), Color3B(255, 196, 84),
                                                     Color3B(96, 200, 255)};

RefPtr<Label> makeLabel(const std::string& text, float size, const Color3B& colour = Color3B::WHITE) {
    RefPtr<Label> label = Label::createWithSystemFont(text, kFont, size);
    label->setColor(colour);
    return label;
}

// Joins two actions into one, so that RepeatForever can repeat the pair as a whole.
RefPtr<engine::FiniteTimeAction> inTurn(RefPtr<engine::FiniteTimeAction> first,
                                        RefPtr<engine::FiniteTimeAction> second) {
    return engine::Sequence::create({first, second});
}

void registerButtonFrame() {
    auto* frames = engine::SpriteFrameCache::getInstance();
    // The frame cache is shared by the whole program, so a name already registered is kept and the
    // picture is not painted again.
    if (frames->hasSpriteFrame(kButtonFrame)) return;
    RefPtr<engine::Texture> texture = makeRoundedRectTexture(360, 112, 40, Color4B(255, 140, 66, 255));
    frames->addSpriteFrame(engine::SpriteFrame::createWithTexture(texture), kButtonFrame);
}

}  // namespace

RefPtr<engine::Scene> DemoScene::createScene() {
    RefPtr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

RefPtr<DemoScene> DemoScene::create() {
    // The scene is complete before it is handed out: addButton sets the label pointers and
    // listenToKeys the listener, and the handlers and onEnter use these without checking them for
    // null.
    RefPtr<DemoScene> demo = engine::makeRef<DemoScene>();
    demo->addBackground();
    demo->addTitle();
    demo->addBlocks();
    demo->addBall();
    demo->addTicker();
    demo->addButton();
    demo->listenToKeys();
    return demo;
}

// Order -1 keeps the background behind the children added with the default order.
void DemoScene::addBackground() { addChild(engine::LayerColor::create(Color4B(28, 34, 54, 255)), -1); }

void DemoScene::addTitle() {
    RefPtr<Label> title = makeLabel("Tandrelle4", 88.f);
    title->setPosition(360.f, 1150.f);
    addChild(title);
    RefPtr<Label> subtitle = makeLabel("engine demo", 34.f, Color3B(170, 180, 210));
    subtitle->setPosition(360.f, 1075.f);
    addChild(subtitle);
}

void DemoScene::addBlocks() {
    RefPtr<engine::Texture> blockTexture = makeRoundedRectTexture(int(kBlockSize), int(kBlockSize), 22, Color4B::WHITE);
    // 5 x 112 + 4 x 16 = 624, the gaps lying only between blocks.
    float rowWidth = kBlockColumns * kBlockSize + (kBlockColumns - 1) * kBlockGap;
    for (int row = 0; row < kBlockRows; ++row) {
        for (int column = 0; column < kBlockColumns; ++column) {
            RefPtr<Sprite> block = Sprite::createWithTexture(blockTexture);
            block->setColor(kRowColours[row]);
            // Centres the row on 360: the first block's centre is at 360 - 312 + 56 = 104, the
            // last at 104 + 4 x 128 = 616.
            block->setPosition(360.f - rowWidth / 2.f + kBlockSize / 2.f + column * (kBlockSize + kBlockGap),
                               kBlockTopY - row * (kBlockSize + kBlockGap));
            // Tens count the row from 1 and units the column from 0: the top row reads 10 to 14,
            // the third 30 to 34.
            RefPtr<Label> hitPoints = makeLabel(std::to_string((row + 1) * 10 + column), 44.f, Color3B(30, 30, 40));
            // A child's position is measured inside its block, so half the block size is the
            // middle. As a child, the number also turns and shrinks with the block.
            hitPoints->setPosition(kBlockSize / 2.f, kBlockSize / 2.f);
            block->addChild(hitPoints);
            addChild(block);
            // Two blocks move, one turning and one pulsing, so that both kinds of action run in
            // every demo.
            if (row == 0 && column == 2)
                block->runAction(engine::RepeatForever::create(engine::RotateBy::create(4.f, 360.f)));
            if (row == 1 && column == 4)
                block->runAction(engine::RepeatForever::create(
                    inTurn(engine::EaseSineInOut::create(engine::ScaleTo::create(0.6f, 0.8f)),
                           engine::EaseSineInOut::create(engine::ScaleTo::create(0.6f, 1.f)))));
        }
    }
}

void DemoScene::addBall() {
    RefPtr<engine::Texture> disc = makeDiscTexture(64);
    RefPtr<Sprite> ball = Sprite::createWithTexture(disc);
    ball->setScale(0.6f);
    ball->setPosition(140.f, 420.f);
    RefPtr<Sprite> glow = Sprite::createWithTexture(makeGlowTexture(128));
    glow->setColor(Color3B(255, 210, 80));
    glow->setBlendMode(engine::BlendMode::ADDITIVE);
    // The middle of the 64-wide disc, in the ball's own coordinates. The glow is twice as wide, so
    // it shows around the rim, and it shares the ball's scale of 0.6.
    glow->setPosition(32.f, 32.f);
    ball->addChild(glow, -1);
    addChild(ball);
    // The second jump undoes the first, so x goes from 140 to 580 and back, and endless repetition
    // does not drift.
    ball->runAction(engine::RepeatForever::create(inTurn(engine::JumpBy::create(1.2f, Vec2(440.f, 0.f), 120.f, 2),
                                                         engine::JumpBy::create(1.2f, Vec2(-440.f, 0.f), 120.f, 2))));
}

void DemoScene::addTicker() {
    // This sprite is never drawn as a picture of its own: it serves as the 600 x 56 shape that the
    // clipping node lets its children show through.
    RefPtr<Sprite> window = Sprite::create();
    window->setTextureRect(engine::Rect(0.f, 0.f, 600.f, 56.f));
    // Puts the shape's corner at the node's origin, where the band of the same size also begins.
    window->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    RefPtr<engine::ClippingNode> clip = engine::ClippingNode::create(window);
    clip->setPosition(60.f, 980.f);
    RefPtr<engine::LayerColor> band = engine::LayerColor::create(Color4B(44, 54, 84, 255), 600.f, 56.f);
    clip->addChild(band);
    RefPtr<Label> ticker = makeLabel("drag to aim - lift to fire - break every block", 30.f, Color3B(210, 220, 240));
    ticker->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
    // With its left end at 600, the text starts just outside the right edge of the window.
    ticker->setPosition(600.f, 28.f);
    clip->addChild(ticker);
    // The window's width plus the text's, so that the text has wholly left on the left side before
    // it jumps back. The duration travel / 120 keeps the speed at 120 units a second for any text:
    // a width of 660 gives 1260 units in 10.5 seconds.
    float travel = 600.f + ticker->getContentSize().width;
    ticker->runAction(engine::RepeatForever::create(inTurn(engine::MoveBy::create(travel / 120.f, Vec2(-travel, 0.f)),
                                                           engine::Place::create(ticker->getPosition()))));
    addChild(clip);
}

void DemoScene::addButton() {
    registerButtonFrame();
    RefPtr<engine::Button> button = engine::Button::create(kButtonFrame);
    button->setPosition(360.f, 260.f);
    button->setPressedActionEnabled(true);
    // The lambda holds a bare `this`, so the button must not be clicked once this scene is gone.
    button->addClickEventListener([this](engine::Ref*) { onButtonClicked(); });
    RefPtr<Label> caption = makeLabel("PRESS", 48.f);
    caption->setPosition(button->getContentSize().width / 2.f, button->getContentSize().height / 2.f);
    button->addChild(caption);
    addChild(button);

    RefPtr<Label> presses = makeLabel("Presses: 0", 36.f, Color3B(230, 230, 240));
    presses->setPosition(360.f, 150.f);
    // A plain pointer that relies on the label staying a child of this scene; onButtonClicked
    // writes through it, so the label must not be removed earlier. The same holds for keyLabel_.
    pressesLabel_ = presses.get();
    addChild(presses);
    RefPtr<Label> key = makeLabel("Key: none", 28.f, Color3B(150, 160, 190));
    key->setPosition(360.f, 95.f);
    keyLabel_ = key.get();
    addChild(key);
}

void DemoScene::listenToKeys() {
    // Only made here; it hears nothing until onEnter registers it.
    keyListener_ = engine::EventListenerKeyboard::create();
    keyListener_->onKeyPressed = [this](engine::KeyCode key, engine::Event*) { onKeyPressed(key); };
}

void DemoScene::onEnter() {
    // onEnter can run more than once for the same scene, and the listener must not be registered a
    // second time.
    if (!keyListener_->isRegistered())
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyListener_,
                                                                                                      this);
    engine::Layer::onEnter();
    // The id is kept because onExit needs it to stop this looping sound.
    musicId_ = engine::AudioEngine::play2d(kMusic, true, kMusicVolume);
}

void DemoScene::onExit() {
    engine::AudioEngine::stop(musicId_);
    // Forgets the stopped sound, so that the field does not go on naming it.
    musicId_ = engine::AudioEngine::INVALID_AUDIO_ID;
    engine::Layer::onExit();
}

void DemoScene::onButtonClicked() {
    engine::AudioEngine::play2d(kClickSound);
    // Counted before the text is built, so the first click shows "Presses: 1".
    ++buttonPresses_;
    pressesLabel_->setString("Presses: " + std::to_string(buttonPresses_));
}

void DemoScene::onKeyPressed(engine::KeyCode key) {
    // Stored before the back key ends the app, so a state dump taken after the run still names
    // "back".
    lastKey_ = keyName(key);
    keyLabel_->setString("Key: " + lastKey_);
    if (key == engine::KeyCode::BACK) engine::Director::getInstance()->end();
}

void DemoScene::describeState(StateDump& dump) const {
    // The count goes out as a number and the key as text, and the frame-loop tests read them back
    // as such.
    dump.set("buttonPresses", int64_t(buttonPresses_));
    dump.set("lastKey", lastKey_);
}

}  // namespace tandrelle
