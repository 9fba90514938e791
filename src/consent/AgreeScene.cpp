/*
 * Builds the two text panels with their check boxes and leads on to the next scene once both are
 * ticked. The whole layer is built once in create; the sprites belong to the scene graph, and the
 * class keeps plain pointers to them. Touches run from the listener made in onEnter through
 * OnTouchBegan, OnTouchMoved and OnTouchEnded, which share selectedObject and selectedId. A
 * release inside the pressed box reaches callback_btn, which flips the box's flag and calls
 * checkAgree.
 */
#include "consent/AgreeScene.h"

#include <cmath>
#include <cstdio>

#include "consent/GdprManager.h"
#include "consent/GdprScene.h"
#include "core/MainManager.h"
#include "core/SceneRouter.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/files/FileUtils.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"

namespace {

constexpr const char* kTag = "AgreeScene";
constexpr float kDesignWidth = 720.f;
constexpr float kDesignHeight = 1280.f;
const engine::Color3B kBackgroundColour(40, 40, 40);
// The panels keep a margin inside the window, so their frames show whole and the first one
// starts below the top edge.
const engine::Size kPanelSize(AgreeScene::kPanelWidth, 500.f);
// Used twice: the upper panel's centre lies this far above the middle of the screen, the lower
// one's this far above the bottom edge. At a visible height of 1280 the centres are 1010 and 370,
// so the 500 high panels span 760 to 1260 and 120 to 620.
constexpr float kPanelOffsetY = 370.f;
constexpr float kScrollMargin = 20.f;
// Measured from the panel's lower left corner: half-way across and 50 below its bottom edge.
const engine::Vec2 kCheckBoxOffset(AgreeScene::kPanelWidth / 2.f, -50.f);
const engine::Vec2 kCheckMarkPosition(50.f, 35.f);
constexpr int kCheckBoxZOrder = 10;
constexpr uint8_t kFullOpacity = 255;

engine::EventDispatcher* Dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

}  // namespace

engine::RefPtr<engine::Scene> AgreeScene::createScene() {
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

engine::RefPtr<AgreeScene> AgreeScene::create() {
    engine::RefPtr<AgreeScene> layer(new AgreeScene());
    layer->Build();
    return layer;
}

// Missing texts are only logged; Paragraph then returns an empty string for each key and the
// panels are still built.
AgreeScene::AgreeScene() : textDictionary(engine::FileUtils::getInstance()->getValueMapFromFile(kTextFile)) {
    if (textDictionary.empty()) engine::Log::debug(kTag, "no terms texts in %s", kTextFile);
}

void AgreeScene::Build() {
    const engine::Vec2& safeArea = MainManager::GetInstance()->safeAreaScale;
    // Must come before AddBackground, which divides by this scale.
    setScale(safeArea.x, safeArea.y);
    AddBackground();
    const float middleY = engine::Director::getInstance()->getVisibleSize().height / 2.f;
    termsPanel_ = AddPanel("agree_content_%d", kTermsParagraphs, middleY + kPanelOffsetY);
    userInfoPanel_ = AddPanel("user_content_%d", kUserInfoParagraphs, kPanelOffsetY);
    touchObjects = {{termsPanel_.checkBox, kTermsBoxId}, {userInfoPanel_.checkBox, kUserInfoBoxId}};
}

void AgreeScene::AddBackground() {
    auto background = engine::Sprite::create();
    background->setTextureRect(engine::Rect(0.f, 0.f, kDesignWidth, kDesignHeight));
    background->setColor(kBackgroundColour);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    background->setPosition(visible.width / 2.f, visible.height / 2.f);
    // Cancels the layer's own scale so the background keeps its design size: at a layer scale of
    // 0.8 the sprite gets 1.25, and 0.8 * 1.25 = 1.
    background->setScale(1.f / getScaleX(), 1.f / getScaleY());
    addChild(background.get());
}

// The box is added to the layer, not to the panel, because IsInside compares its bounding box in
// the layer's coordinates. The mark is a child of the box, so it is dimmed along with it.
AgreeScene::Panel AgreeScene::AddPanel(const char* keyFormat, int paragraphs, float centreY) {
    auto panel = engine::Scale9Sprite::createWithFile("res/agree/popup.png");
    panel->setPreferredSize(kPanelSize);
    panel->setPosition(engine::Director::getInstance()->getVisibleSize().width / 2.f, centreY);
    addChild(panel.get());
    panel->addChild(CreateTextScroll(keyFormat, paragraphs).get());

    Panel made;
    auto box = engine::Sprite::create("res/agree/notice_check_00.png");
    // Reads the panel's bounding box, so the panel's size and position must be set by now.
    box->setPosition(panel->getBoundingBox().origin + kCheckBoxOffset);
    addChild(box.get(), kCheckBoxZOrder);
    auto mark = engine::Sprite::create("res/agree/notice_check_01.png");
    mark->setPosition(kCheckMarkPosition);
    mark->setVisible(false);
    box->addChild(mark.get());
    made.checkBox = box.get();
    made.checkMark = mark.get();
    return made;
}

// The paragraphs stack from the last one at the bottom to the first at the top; the view opens
// on the first.
engine::RefPtr<engine::Node> AgreeScene::CreateTextScroll(const char* keyFormat, int paragraphs) {
    auto text = engine::Node::create();
    float height = 0.f;
    float lastWidth = 0.f;
    // `height` is both the base of the next label and the running total: label heights of 40 and
    // then 60 put the labels at 0 and 40 and end with a total of 100.
    for (int n = paragraphs - 1; n >= 0; --n) {
        auto label = engine::Label::createWithSystemFont(Paragraph(keyFormat, n), "", kTextFontSize,
                                                         engine::Size(kTextWidth, 0.f), engine::TextHAlignment::LEFT);
        label->setTextColor(engine::Color4B(0, 0, 0, 255));
        // Anchored at the bottom centre, so the position's y is the label's lower edge.
        label->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        label->setPosition(kTextWidth / 2.f, height);
        text->addChild(label.get());
        height += label->getContentSize().height;
        lastWidth = label->getContentSize().width;
    }
    // A whole number of lines tall, so the view opens with no line cut through at its bottom.
    const float lineHeight = engine::Label::createWithSystemFont("Ag", "", kTextFontSize)->getContentSize().height;
    const float roomHeight = kPanelSize.height - 2.f * kScrollMargin;
    const float viewHeight = lineHeight > 0.f ? std::floor(roomHeight / lineHeight) * lineHeight : roomHeight;
    auto scroll = engine::ScrollView::create(engine::Size(kTextWidth, viewHeight));
    scroll->setDirection(engine::ScrollView::Direction::VERTICAL);
    scroll->setInnerContainerSize(engine::Size(lastWidth, height));
    scroll->addChild(text.get());
    scroll->setAnchorPoint(engine::Vec2::ZERO);
    scroll->setPosition((kPanelSize.width - kTextWidth) / 2.f, (kPanelSize.height - viewHeight) / 2.f);
    scroll->setContentOffset(scroll->getMinContainerOffset());
    return scroll;
}

// `keyFormat` must hold exactly one %d. Numbers count from 0, so the 38 terms paragraphs are
// agree_content_0 to agree_content_37.
std::string AgreeScene::Paragraph(const char* keyFormat, int n) const {
    char key[32];
    std::snprintf(key, sizeof key, keyFormat, n);
    auto found = textDictionary.find(key);
    if (found == textDictionary.end()) {
        engine::Log::debug(kTag, "the terms text has no paragraph %s", key);
        return "";
    }
    return found->second.asString();
}

// Gives nullptr for an id that belongs to neither box, kNothingSelected included.
engine::Sprite* AgreeScene::GetCheckBox(int id) const {
    return id == kTermsBoxId ? termsPanel_.checkBox : id == kUserInfoBoxId ? userInfoPanel_.checkBox : nullptr;
}

engine::Sprite* AgreeScene::GetCheckMark(int id) const {
    return id == kTermsBoxId ? termsPanel_.checkMark : id == kUserInfoBoxId ? userInfoPanel_.checkMark : nullptr;
}

// The listeners live from onEnter to onExit, so entering again makes fresh ones.
void AgreeScene::onEnter() {
    engine::Layer::onEnter();
    touchListener_ = engine::EventListenerTouchOneByOne::create();
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return OnTouchBegan(touch); };
    touchListener_->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { OnTouchMoved(touch); };
    touchListener_->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { OnTouchEnded(touch); };
    touchListener_->onTouchCancelled = [](engine::Touch*, engine::Event*) {};
    Dispatcher()->addEventListenerWithSceneGraphPriority(touchListener_.get(), this);
    keyListener_ = engine::EventListenerKeyboard::create();
    keyListener_->onKeyReleased = [this](engine::KeyCode key, engine::Event*) { OnKeyReleased(key); };
    Dispatcher()->addEventListenerWithSceneGraphPriority(keyListener_.get(), this);
}

void AgreeScene::onExit() {
    if (touchListener_) Dispatcher()->removeEventListener(touchListener_.get());
    if (keyListener_) Dispatcher()->removeEventListener(keyListener_.get());
    // OnKeyReleased tests this pointer and ignores the key once it is null.
    touchListener_ = nullptr;
    keyListener_ = nullptr;
    engine::Layer::onExit();
}

// A bounding box is in its parent's coordinates, so `node` must be a direct child of this layer,
// as both check boxes are.
bool AgreeScene::IsInside(engine::Node* node, engine::Touch* touch) const {
    return node->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation()));
}

// Selects the box under the touch. A selection already held gives way only to a box with a higher
// z order; both boxes share kCheckBoxZOrder, so the first one picked stays.
bool AgreeScene::OnTouchBegan(engine::Touch* touch) {
    for (const auto& [node, id] : touchObjects) {
        if (!IsInside(node, touch)) continue;
        if (!selectedObject) {
            selectedObject = node;
            // Set before the dimming call, which does nothing while selectedId is
            // kNothingSelected.
            selectedId = id;
            setTouchObjectOpacity(node, kPressedOpacity);
        } else if (selectedObject->getLocalZOrder() < node->getLocalZOrder()) {
            setTouchObjectOpacity(selectedObject, kFullOpacity);
            selectedObject = node;
            selectedId = id;
            setTouchObjectOpacity(node, kPressedOpacity);
        }
    }
    // Claimed even when no box was hit; as the listener swallows touches, they go no further than
    // this screen.
    return true;
}

void AgreeScene::OnTouchMoved(engine::Touch* touch) {
    if (!selectedObject) return;
    setTouchObjectOpacity(selectedObject, IsInside(selectedObject, touch) ? kPressedOpacity : kFullOpacity);
}

void AgreeScene::OnTouchEnded(engine::Touch* touch) {
    if (!selectedObject) return;
    engine::Node* released = selectedObject;
    // Restored before selectedId is cleared, or setTouchObjectOpacity would return early and leave
    // the box dimmed.
    setTouchObjectOpacity(released, kFullOpacity);
    const int id = selectedId;
    selectedObject = nullptr;
    selectedId = kNothingSelected;
    // A finger that slid off the box before lifting cancels the tap. The selection is already
    // cleared, so the callback starts with nothing selected.
    if (IsInside(released, touch)) callback_btn(id);
}

void AgreeScene::setTouchObjectOpacity(engine::Node* node, uint8_t opacity) {
    if (selectedId == 0 || selectedId == kNothingSelected) return;
    for (const auto& child : node->getChildren()) child->setOpacity(opacity);
    node->setOpacity(opacity);
}

void AgreeScene::callback_btn(int id) {
    if (id == kTermsBoxId) {
        agreeTerms = !agreeTerms;
        termsPanel_.checkMark->setVisible(agreeTerms);
    } else if (id == kUserInfoBoxId) {
        agreeUserInfo = !agreeUserInfo;
        userInfoPanel_.checkMark->setVisible(agreeUserInfo);
    }
    // Runs after every tap, so the boxes may be ticked in either order, and unticking one before
    // the other is ticked holds the agreement back.
    checkAgree();
}

void AgreeScene::checkAgree() {
    // leaving_ stays set after the first pass, so toggling the boxes during the fade neither
    // records the agreement again nor replaces the scene twice.
    if (!agreeTerms || !agreeUserInfo || leaving_) return;
    leaving_ = true;
    MainManager::GetInstance()->SetAgree_Kr(true);
    const bool askConsent = GdprManager::getInstance()->askConsent;
    engine::Log::debug(kTag, "terms agreed; on to the %s", askConsent ? "consent screen" : "intro");
    engine::RefPtr<engine::Scene> next = askConsent ? GdprScene::createScene() : SceneRouter::CreateIntroScene();
    engine::Director::getInstance()->replaceScene(next, SceneRouter::kSceneFadeSeconds);
}

// Only while the screen takes touches: not during the fade that leaves it.
void AgreeScene::OnKeyReleased(engine::KeyCode key) {
    if (key != engine::KeyCode::BACK || !touchListener_ || !touchListener_->isEnabled()) return;
    SceneRouter::EndApplication();
}
