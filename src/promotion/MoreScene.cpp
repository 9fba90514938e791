/*
 * Builds the promotion screen and answers its taps. Build takes the layout, the games and the
 * picture paths from MoreManager, then adds the background, the icon grid and three buttons to one
 * layer. AddBackground has to run before the other Add methods called there, because it sets k_,
 * the factor they scale and place their pictures by. Buttons come from AddButton, and their taps
 * either pass a request to NetworkManager or fade to the main menu. The back key, listened for
 * between onEnter and onExit, leaves the same way as the start and close buttons.
 */
#include "promotion/MoreScene.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManager.h"
#include "bridge/NetworkManager.h"
#include "core/MainManager.h"
#include "core/SceneRouter.h"
#include "core/TextManager.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "promotion/MoreManager.h"

namespace {

constexpr const char* kTag = "MoreScene";
const engine::Color3B kPressedTint(125, 147, 185);
// The title across the top of the background, in the background's pixels: within the middle 720
// (all a portrait screen shows of the wide picture) and clear of the close button at the right.
constexpr float kTitleFontSize = 46.f;
// With its centre 40 left of the picture's centre, a box 560 wide reaches from 320 left to 240
// right of it. Both ends stay within the 360 on each side that a portrait screen shows, and 120
// remain free at the right.
const engine::Size kTitleBox(560.f, 110.f);
constexpr float kTitleLeftOfCentre = 40.f;
constexpr float kTitleCentreBelowTop = 70.f;
const engine::Color4B kTitleColour(255, 236, 160, 255);
const engine::Color4B kTitleOutline(40, 30, 90, 255);
constexpr int kTitleOutlineSize = 3;

engine::Director* Director() { return engine::Director::getInstance(); }

// Makes a new sprite on each call, so one path can serve as both the normal and the pressed face
// of a button, which differ only in the tint.
engine::RefPtr<engine::Sprite> PictureSprite(const std::string& path, bool pressed = false) {
    engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create(path);
    if (pressed) sprite->setColor(kPressedTint);
    return sprite;
}

}  // namespace

engine::RefPtr<engine::Scene> MoreScene::CreateScene() {
    engine::RefPtr<engine::Scene> holder = engine::Scene::create();
    holder->addChild(create());
    return holder;
}

engine::RefPtr<engine::Scene> MoreScene::scene() { return CreateScene(); }

void MoreScene::Open() { Director()->replaceScene(CreateScene(), kFadeSeconds); }

engine::RefPtr<MoreScene> MoreScene::create() {
    engine::RefPtr<MoreScene> layer(new MoreScene());
    layer->Build();
    return layer;
}

void MoreScene::Build() {
    MoreManager* manager = MoreManager::getInstance();
    screen_ = manager->getScreen();
    // Fills both members before any Add method runs: the pictures are looked up in pictures_, and
    // AddIcon keeps pointers into games_.
    manager->getIconlist(games_, pictures_);
    const engine::Vec2& safeArea = MainManager::GetInstance()->safeAreaScale;
    // The scale must be set before AddBackground, which reads it back in order to cancel it.
    setScale(safeArea.x, safeArea.y);

    const engine::Size visibleSize = Director()->getVisibleSize();
    // Fractions are dropped, so a width of 720.6 counts as 720 in every position computed below.
    const engine::Size visible(std::trunc(visibleSize.width), std::trunc(visibleSize.height));
    AddBackground(visible);
    const MoreSceneLayout& layout = MoreLayoutFor(screen_);
    // Row 0 is the lowest row. The index runs along a row first: in the wide layout row 1, column
    // 2 shows game 6 * 1 + 2 = 8. Both layouts have 12 cells, exactly the size of games_; a layout
    // with more would index past the array.
    for (int row = 0; row < layout.rows; ++row)
        for (int column = 0; column < layout.columns; ++column)
            AddIcon(layout.columns * row + column, row, column, visible);
    AddCloseButton(visible);
    AddMoreButton(visible);
    AddStartButton(visible);
}

// Drawn against the layer's own scale; k fits the unscaled background into the visible area.
void MoreScene::AddBackground(const engine::Size& visible) {
    engine::RefPtr<engine::Sprite> background = PictureSprite(pictures_.paths[MORE_ETC_BACKGROUND]);
    background->setPosition(engine::Vec2(std::floor(visible.width / 2.f), std::floor(visible.height / 2.f)));
    // The inverse of the layer's scale makes the two multiply to 1: a layer at 0.8 gives the
    // background 1.25.
    background->setScale(1.f / getScaleX(), 1.f / getScaleY());
    addChild(background);
    const engine::Size size = background->getContentSize();
    // The smaller ratio lets the whole picture fit: 1440 x 720 in a visible area of 720 x 1280
    // gives min(0.5, 1.78) = 0.5. A picture without a size would mean dividing by zero, so k_ then
    // keeps its initial 1.
    if (size.width > 0.f && size.height > 0.f) k_ = std::min(visible.width / size.width, visible.height / size.height);
    AddTitle(background.get());
}

// The server's pictures are one set for every player and carry no words; the title is the game's,
// in the player's language.
void MoreScene::AddTitle(engine::Sprite* background) {
    const engine::Size size = background->getContentSize();
    auto title = engine::Label::createWithSystemFont(TextManager::GetInstance()->GetText(TEXT_MORE_GAMES_TITLE), "",
                                                     kTitleFontSize, kTitleBox, engine::TextHAlignment::CENTER,
                                                     engine::TextVAlignment::CENTER);
    title->setTextColor(kTitleColour);
    title->enableOutline(kTitleOutline, kTitleOutlineSize);
    // The title is a child of the background, so this position is in the picture's own units with
    // y pointing up: a picture 1280 high puts the title's centre at y = 1210.
    title->setPosition(size.width / 2.f - kTitleLeftOfCentre, size.height - kTitleCentreBelowTop);
    background->addChild(title.get());
}

// Nests the pieces of one cell: the frame is scaled by k_, the button sits in the frame and the
// badge in the button. The inner two are therefore placed in unscaled picture units and get no k_
// of their own.
void MoreScene::AddIcon(int index, int row, int column, const engine::Size& visible) {
    const MoreSceneLayout& layout = MoreLayoutFor(screen_);
    engine::RefPtr<engine::Sprite> frame = PictureSprite(pictures_.paths[MORE_ETC_ICONBACK]);
    const engine::Size frameSize = frame->getContentSize();
    frame->setScale(k_);
    // The layout fractions give the cell's lower left corner, and half the scaled frame is added
    // to reach its centre. In the tall layout on a width of 720, column 1 has its left edge at 720
    // * (0.047 + 0.328) = 270.
    frame->setPosition(engine::Vec2(
        frameSize.width * k_ / 2.f + visible.width * layout.leftMargin + visible.width * layout.columnStep * column,
        frameSize.height * k_ / 2.f + visible.height * layout.firstRowBottom + visible.height * layout.rowStep * row));
    addChild(frame);

    // This must be a reference and not a copy, because its address outlives the method as the
    // button's user data.
    _IconInfo& game = games_[static_cast<size_t>(index)];
    engine::MenuItemSprite* button =
        AddButton(frame.get(), game.image, [this](engine::Ref* sender) { menuItemsCallback(sender); });
    button->setAnchorPoint(engine::Vec2(0.5f, 1.f));
    button->setPosition(engine::Vec2(frameSize.width / 2.f, frameSize.height));
    // The pointer stays good as long as the layer does, since games_ is a fixed array inside it.
    // menuItemsCallback casts it back to the same type.
    button->setUserData(&game);
    // By the time a scene is shown, state 1 means installed; any other state leaves the icon
    // plain.
    if (game.state != 1) return;
    // The opacity is set on the normal image alone, not on the button that also carries the badge.
    button->getNormalImage()->setOpacity(kInstalledOpacity);
    engine::RefPtr<engine::Sprite> badge = PictureSprite(pictures_.paths[MORE_ETC_GOTIT]);
    badge->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    badge->setPosition(engine::Vec2(button->getContentSize().width / 2.f, 0.f));
    button->addChild(badge);
}

void MoreScene::AddCloseButton(const engine::Size& visible) {
    engine::MenuItemSprite* button =
        AddButton(this, pictures_.paths[MORE_ETC_X], [this](engine::Ref* sender) { menuStartCallback(sender); });
    // Anchored by its own top right corner, the button stays in that corner of the visible area
    // whatever k_ is.
    button->setAnchorPoint(engine::Vec2(1.f, 1.f));
    button->setPosition(engine::Vec2(visible.width, visible.height));
    button->setScale(k_);
}

void MoreScene::AddMoreButton(const engine::Size& visible) {
    const MoreSceneLayout& layout = MoreLayoutFor(screen_);
    engine::MenuItemSprite* button =
        AddButton(this, pictures_.paths[MORE_ETC_MORE], [this](engine::Ref* sender) { menuMoreCallback(sender); });
    button->setAnchorPoint(engine::Vec2(0.f, 0.f));
    button->setPosition(engine::Vec2(visible.width * layout.leftMargin, visible.height * layout.lowerButtonsBottom));
    button->setScale(k_);
}

// Unlike the other two corner buttons, this one is positioned by its centre, so the pulse grows
// evenly to all sides. Half the scaled size is therefore worked into the position to keep the
// margins.
void MoreScene::AddStartButton(const engine::Size& visible) {
    const MoreSceneLayout& layout = MoreLayoutFor(screen_);
    engine::MenuItemSprite* button =
        AddButton(this, pictures_.paths[MORE_ETC_START], [this](engine::Ref* sender) { menuStartCallback(sender); });
    const engine::Size size = button->getContentSize();
    button->setPosition(engine::Vec2(visible.width - visible.width * layout.rightMargin - size.width / 2.f * k_,
                                     visible.height * layout.lowerButtonsBottom + size.height / 2.f * k_));
    button->setScale(k_);
    // The targets are absolute scales, so they include k_; a plain 1.03 would lose the fit to the
    // screen. One round takes 0.35 + 0.01 + 0.35 = 0.71 s and ends at k_, where the next one
    // begins.
    auto pulse = engine::Sequence::create({engine::ScaleTo::create(kPulseSeconds, k_ * kPulseScale),
                                           engine::DelayTime::create(kPulsePauseSeconds),
                                           engine::ScaleTo::create(kPulseSeconds, k_)});
    button->runAction(engine::RepeatForever::create(pulse).get());
}

// Returns a bare pointer that the caller doesn't own: the menu holds the button and the parent
// holds the menu. Callers use it at once to set position, anchor and scale.
engine::MenuItemSprite* MoreScene::AddButton(engine::Node* parent, const std::string& picture,
                                             engine::MenuItem::Callback callback) {
    auto button = engine::MenuItemSprite::create(PictureSprite(picture).get(), PictureSprite(picture, true).get(),
                                                 nullptr, std::move(callback));
    engine::RefPtr<engine::Menu> menu = engine::Menu::create({button.get()});
    // With the menu at the parent's origin, the positions callers give the button count in the
    // parent's coordinates.
    menu->setPosition(engine::Vec2::ZERO);
    parent->addChild(menu);
    return button.get();
}

void MoreScene::menuItemsCallback(engine::Ref* sender) {
    // A sender that is null or no node yields null here, and the check below then covers it
    // together with missing user data and an empty package.
    auto* item = dynamic_cast<engine::Node*>(sender);
    const auto* game = item ? static_cast<const _IconInfo*>(item->getUserData()) : nullptr;
    if (!game || game->package.empty()) {
        engine::Log::debug(kTag, "a game button without a game was tapped");
        return;
    }
    NetworkManager::GetInstance()->SendReview(game->package);
}

void MoreScene::menuMoreCallback(engine::Ref* /*sender*/) { NetworkManager::GetInstance()->SendMoreGame(); }

void MoreScene::menuStartCallback(engine::Ref* /*sender*/) {
    // A second tap during the fade would otherwise play the sound and replace the scene again.
    if (leaving_) return;
    leaving_ = true;
    AudioManager::GetInstance()->playEffect("05");
    Director()->replaceScene(SceneRouter::CreateMainMenuScene(), kFadeSeconds);
}

void MoreScene::onEnter() {
    engine::Layer::onEnter();
    keyListener_ = engine::EventListenerKeyboard::create();
    // The listener captures a bare pointer to this layer, so onExit has to remove it before the
    // layer can go away.
    keyListener_->onKeyReleased = [this](engine::KeyCode key, engine::Event*) { OnKeyReleased(key); };
    Director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyListener_.get(), this);
}

void MoreScene::onExit() {
    if (keyListener_) Director()->getEventDispatcher()->removeEventListener(keyListener_.get());
    keyListener_ = nullptr;
    engine::Layer::onExit();
}

void MoreScene::OnKeyReleased(engine::KeyCode key) {
    if (key == engine::KeyCode::BACK) menuStartCallback(this);
}
