// The HUD's layout: the top bar of each mode, the item and pause buttons, the control bar, the
// launcher markers, the ball counter and the danger warning. What they show is set by the HUD
// refresh; here they get their pictures, fonts and places (design units, centred anchors unless
// stated).

#include <string>

#include "common/LocalisedFrameName.h"
#include "core/MetaInfo.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "game/GameScene.h"
#include "game/GameSceneNumbers.h"

namespace {

constexpr int kTopBarZOrder = -1;         // each mode's top bar in the HUD layer
constexpr int kTopBackgroundZOrder = -10;  // "top.webp" inside a top bar
constexpr int kTopTitleZOrder = -8;        // the mode's title picture inside a top bar
// Behind the gauge, which AddGauge adds to the same parent at the default order 0.
constexpr int kGaugeBackZOrder = -1;
constexpr int kButtonMenuZOrder = 1;       // over the bottom bar
constexpr int kWarningPanelZOrder = 100;
constexpr float kVersusCountFontSize = 23.f;
constexpr float kVersusNameFontSize = 25.f;
const engine::Size kVersusNameBox{120.f, 28.f};
const engine::Vec2 kItemLabelOffset{20.f, -30.f};  // from an item button's centre
// Measured in the label's own coordinates, since the badge is a child of the label and not of the
// button.
const engine::Vec2 kRubyBadgePosition{-17.f, 23.f};
const engine::Vec2 kDropBadgePosition{-68.f, 65.f};  // the tag ends just left of the button

// Adds a sprite to the parent and hands back a bare pointer. The parent's child list is what keeps
// the sprite alive after the local reference ends, so the pointer is good only while the sprite
// stays attached or something else holds it.
engine::Sprite* AddSprite(engine::Node* parent, const std::string& frameName, const engine::Vec2& position,
                          int zOrder = 0) {
    // An empty name gives a sprite without a picture, for places whose picture is chosen later,
    // such as the launcher ball or the versus flags.
    auto sprite = frameName.empty() ? engine::Sprite::create() : engine::Sprite::createWithSpriteFrameName(frameName);
    sprite->setPosition(position);
    parent->addChild(sprite.get(), zOrder);
    return sprite.get();
}

// The label starts with no text. The anchor decides which way it grows once it has some: a
// middle-left anchor fixes the left end and a middle-right one the right end, while the default
// spreads it evenly about the position.
engine::Label* AddBitmapLabel(engine::Node* parent, const std::string& font, const engine::Vec2& position,
                              const engine::Vec2& anchor = engine::Vec2::ANCHOR_MIDDLE) {
    auto label = engine::Label::createWithBMFont(font, "");
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    parent->addChild(label.get());
    return label.get();
}

// The bar's node is never moved from its parent's origin, so everything put into it is placed in
// the HUD layer's own units. Hiding this one node hides the whole bar. Background and title have
// negative orders, which leaves the default order 0 for labels and gauges in front of them.
engine::Node* AddTopBar(engine::Node* hudLayer, const std::string& titleFrame, const engine::Vec2& titlePosition) {
    auto top = engine::Node::create();
    hudLayer->addChild(top.get(), kTopBarZOrder);
    AddSprite(top.get(), "top.webp", {360.f, 1133.f}, kTopBackgroundZOrder);
    // The test is needed because AddSprite would turn an empty name into a blank sprite instead of
    // adding nothing.
    if (!titleFrame.empty()) AddSprite(top.get(), titleFrame, titlePosition, kTopTitleZOrder);
    return top.get();
}

// A gauge that fills from the left, over its empty picture.
engine::ProgressTimer* AddGauge(engine::Node* parent, const std::string& emptyFrame, const std::string& fullFrame,
                                const engine::Vec2& position) {
    AddSprite(parent, emptyFrame, position, kGaugeBackZOrder);
    auto gauge = engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName(fullFrame).get());
    // The midpoint's x of 0 fixes the left edge, and the change rate lets only the width vary: at
    // 40 percent, the left 40 percent of the picture shows at full height. The midpoint's y has no
    // effect while the vertical rate is 0.
    gauge->setMidpoint({0.f, 0.f});
    gauge->setBarChangeRate({1.f, 0.f});
    gauge->setPosition(position);
    parent->addChild(gauge.get());
    return gauge.get();
}

// A button of the HUD: pressed, its picture is tinted grey; disabled, it shows its "_off" picture.
engine::MenuItemSprite* AddButton(engine::Menu* menu, const std::string& frame, const std::string& disabledFrame,
                                  const engine::Vec2& position) {
    auto normal = engine::Sprite::createWithSpriteFrameName(frame);
    // A second sprite of the same frame, because the tint belongs to the sprite; sharing one would
    // turn the normal state grey too.
    auto pressed = engine::Sprite::createWithSpriteFrameName(frame);
    pressed->setColor(engine::Color3B::GRAY);
    auto disabled = engine::Sprite::createWithSpriteFrameName(disabledFrame);
    auto button = engine::MenuItemSprite::create(normal.get(), pressed.get(), disabled.get());
    button->setPosition(position);
    menu->addChild(button.get());
    return button.get();
}

// The count label of an item button, with the ruby badge shown while the price is on it.
engine::Label* AddItemLabel(engine::MenuItemSprite* button) {
    // A child's position counts from the button's bottom-left corner, so half the size is added to
    // turn the offset from the centre into a position. On a button of 100 by 80 the centre is (50,
    // 40) and the label lands at (70, 10).
    const engine::Size& size = button->getContentSize();
    engine::Label* label = AddBitmapLabel(button, "fonts/num_ingame3.fnt",
                                          engine::Vec2(size.width / 2.f, size.height / 2.f) + kItemLabelOffset);
    // The label and its ruby carry the same tag without clashing, as they have different parents:
    // the label is found among the button's children, the ruby among the label's.
    label->setTag(kBadgeTag);
    AddSprite(label, "ruby.webp", kRubyBadgePosition)->setTag(kBadgeTag);
    return label;
}

// The one name picks both the skeleton file and its atlas. No animation is started here, so
// showing the node later is a separate step from choosing what it plays.
engine::SkeletonAnimation* AddHiddenAnimation(engine::Node* parent, const std::string& name,
                                              const engine::Vec2& position, int zOrder = 0) {
    auto animation = engine::SkeletonAnimation::createWithJsonFile("spine/" + name + ".json", AnimationAtlasFile(name));
    animation->setPosition(position);
    animation->setVisible(false);
    parent->addChild(animation.get(), zOrder);
    return animation.get();
}

}  // namespace

// Needs the containers from BuildLayers, which parent everything here, and meta_, which supplies
// the board's rectangle and the star rates. Build sets up both before this call.
void GameScene::BuildHud() {
    BuildStageTop();
    BuildClassicTop();
    BuildHundredTop();
    BuildVersusTop();
    BuildBottomBar();
    BuildHudButtons();

    const engine::Vec2 boardCentre = meta_->boardOrigin + meta_->boardSize.toVec2() / 2.f;
    // The order of 100 counts only within the HUD layer: the warning covers the buttons and bars,
    // but the float and tutorial layers, being later siblings of the HUD layer, still draw over
    // it.
    hud_.warningPanel = AddHiddenAnimation(layers_.hudLayer, "danger", boardCentre, kWarningPanelZOrder);
    hud_.launcherBall = AddSprite(layers_.markerNode, "", engine::Vec2::ZERO);
    hud_.nextLaunchMarker = AddSprite(layers_.markerNode, "", engine::Vec2::ZERO);
    // A child of the marker, so it moves, scales and hides together with it.
    hud_.nextLaunchRing = AddSprite(hud_.nextLaunchMarker, "launch_ring.webp", engine::Vec2::ZERO);
    hud_.ballCounter = AddBitmapLabel(layers_.hudLayer, "fonts/block.fnt", engine::Vec2::ZERO);
}

void GameScene::BuildHudButtons() {
    auto menu = engine::Menu::create();
    menu->setPosition(engine::Vec2::ZERO);  // the buttons are placed in design units
    layers_.hudLayer->addChild(menu.get(), kButtonMenuZOrder);
    hud_.buttonMenu = menu.get();

    hud_.ballSkinButton = AddButton(menu, "top_bt_ballchange.webp", "top_bt_ballchange_off.webp", {62.f, 1070.f});
    hud_.pauseButton = AddButton(menu, "top_bt_pause.webp", "top_bt_pause_off.webp", {664.f, 1070.f});

    hud_.thunderButton = AddButton(menu, "game_btn_item1.webp", "game_btn_item1_off.webp", {78.f, 83.f});
    hud_.thunderLabel = AddItemLabel(hud_.thunderButton);
    hud_.extraBallsButton = AddButton(menu, "game_btn_item2.webp", "game_btn_item2_off.webp", {642.f, 83.f});
    hud_.extraBallsLabel = AddItemLabel(hud_.extraBallsButton);

    // The drop and undo buttons belong to a running shot; the game starts between shots.
    hud_.dropButton = AddButton(menu, "bottom_bt_drop.webp", "bottom_bt_drop_off.webp", {360.f, 82.f});
    // Both tags sit at the same spot, so at most one should be visible at a time. No pointer to
    // them is kept in hud_; their tag numbers are the way to reach them later.
    AddSprite(hud_.dropButton, WordedFrameName("bottom_bt_drop_free"), kDropBadgePosition)->setTag(kDropFreeTag);
    AddSprite(hud_.dropButton, WordedFrameName("bottom_bt_drop_ruby"), kDropBadgePosition)->setTag(kDropRubyTag);
    for (int tag : {kDropFreeTag, kDropRubyTag}) hud_.dropButton->getChildByTag(tag)->setVisible(false);
    hud_.dropButton->setVisible(false);

    // Takes nearly the same place as the extra-balls button, x 622 against 642, so the two must
    // not be shown together.
    hud_.undoButton = AddButton(menu, "bottom_bt_ruby.webp", "bottom_bt_ruby_off.webp", {622.f, 82.f});
    // Unlike the item labels, this position counts directly from the button's bottom-left corner.
    hud_.undoPriceLabel = AddBitmapLabel(hud_.undoButton, "fonts/num_ingame6.fnt", {72.f, 30.f});
    hud_.undoPriceLabel->setTag(kBadgeTag);
    hud_.undoButton->setVisible(false);

    // Each callback holds a bare pointer to the scene. That works because the buttons hang below
    // the scene in its HUD layer; a button kept beyond the scene's life would call into a
    // destroyed object.
    hud_.ballSkinButton->setCallback([this](engine::Ref* sender) { OnClick_BallSelect(sender); });
    // The back key arrives here as well, since OnKeyReleased activates this button.
    hud_.pauseButton->setCallback([this](engine::Ref* sender) { OnClick_Pause(sender); });
    hud_.thunderButton->setCallback([this](engine::Ref* sender) { OnClick_Item_BlockDamage(sender); });
    hud_.extraBallsButton->setCallback([this](engine::Ref* sender) { OnClick_Item_InstantBall(sender); });
    hud_.dropButton->setCallback([this](engine::Ref* sender) { OnClick_Item_ShotEnd(sender); });
    hud_.undoButton->setCallback([this](engine::Ref* sender) { OnClick_Item_Undo(sender); });
}

void GameScene::BuildStageTop() {
    StageTopNodes& top = hud_.stageTop;
    // No title in this mode, so the position passed along goes unused.
    top.node = AddTopBar(layers_.hudLayer, "", {});
    // The score's caption, wide enough for its longest language at full size, and its digits after it.
    AddSprite(top.node, WordedFrameName("top_text_line"), {172.f, 1045.f});
    // The score grows to the right from x 234, away from its caption, while the row count below
    // grows to the left from x 605.
    top.scoreLabel =
        AddBitmapLabel(top.node, "fonts/num_ingame2.fnt", {234.f, 1042.f}, engine::Vec2::ANCHOR_MIDDLE_LEFT);
    top.rowsLabel = AddBitmapLabel(top.node, "fonts/num_ingame2.fnt", {605.f, 1042.f}, engine::Vec2::ANCHOR_MIDDLE_RIGHT);
    top.scoreGauge = AddGauge(top.node, "top_stage_gage00.webp", "top_stage_gage01.webp", {360.f, 1077.f});

    const engine::Size& gauge = top.scoreGauge->getContentSize();
    for (int i = 0; i < 3; ++i) {
        // Three marks are built whatever the table holds; a missing rate counts as 0 and puts its
        // mark at the gauge's left end.
        const float rate = i < static_cast<int>(meta_->starRates.size()) ? meta_->starRates[i] : 0.f;
        // The marks are children of the gauge, so a rate is simply a fraction of its width: 0.5 on
        // a gauge 400 wide gives x 200. The y is the gauge's top edge.
        engine::Sprite* mark = AddSprite(top.scoreGauge, "top_stage_gage_star00.webp", {rate * gauge.width, gauge.height});
        mark->setTag(i);
        const engine::Size& markSize = mark->getContentSize();
        top.starMarks[i] = mark;
        // Hung on its mark and centred there, so it follows the mark wherever the rate puts it.
        top.starAnimations[i] = AddHiddenAnimation(mark, "ingame_star", {markSize.width / 2.f, markSize.height / 2.f});
    }
}

// The other modes' top bars start hidden; the HUD refresh shows the one of the game's mode.
void GameScene::BuildClassicTop() {
    ClassicTopNodes& top = hud_.classicTop;
    top.node = AddTopBar(layers_.hudLayer, WordedFrameName("top_classic"), {360.f, 1073.f});
    // The panel stands between the ball-skin and pause buttons; each number sits in its well.
    top.bestLabel = AddBitmapLabel(top.node, "fonts/num_ingame1.fnt", {262.f, 1061.f});
    // Fixed at its right end, so a longer score grows left, away from the pause button centred at
    // x 664.
    top.scoreLabel = AddBitmapLabel(top.node, "fonts/num_stageon.fnt", {560.f, 1066.f}, engine::Vec2::ANCHOR_MIDDLE_RIGHT);
    top.node->setVisible(false);
}

void GameScene::BuildHundredTop() {
    HundredTopNodes& top = hud_.hundredTop;
    top.node = AddTopBar(layers_.hudLayer, WordedFrameName("top_100ball"), {360.f, 1077.f});
    // Title and score are both centred on x 360 and only 11 units apart in height; the score stays
    // readable because the title has the lower z-order.
    top.scoreLabel = AddBitmapLabel(top.node, "fonts/num_stageon.fnt", {360.f, 1066.f});
    top.node->setVisible(false);
}

void GameScene::BuildVersusTop() {
    VersusTopNodes& top = hud_.versusTop;
    top.node = AddTopBar(layers_.hudLayer, WordedFrameName("top_multi"), {360.f, 1048.f});
    top.timeGauge = AddGauge(top.node, "top_multi_gage00.webp", "top_multi_gage01.webp", {380.f, 1096.f});
    // The negative x centres the picture 17 units to the left of the gauge's left edge.
    AddSprite(top.timeGauge, "top_multi_time.webp", {-17.f, 14.f}, 1);

    // Index 0 is the left side and 1 the right. Flags, counts and balls mirror each other about x
    // 360, so each pair adds up to 720.
    const float flagX[] = {38.f, 682.f};
    // Not mirrored, because both names are anchored at their left edge: the right box runs from
    // 538 to 658, ending short of the flag at 682.
    const float nameX[] = {65.f, 538.f};
    const float countX[] = {244.f, 476.f};
    // The left count grows right from 244 and the right one grows left from 476, each towards its
    // own ball picture.
    const engine::Vec2 countAnchor[] = {engine::Vec2::ANCHOR_MIDDLE_LEFT, engine::Vec2::ANCHOR_MIDDLE_RIGHT};
    const float ballX[] = {308.f, 412.f};
    for (int side = 0; side < 2; ++side) {
        top.flags[side] = AddSprite(top.node, "", {flagX[side], 1047.f});
        auto name = engine::Label::createWithSystemFont("", "", kVersusNameFontSize, kVersusNameBox,
                                                        engine::TextHAlignment::LEFT, engine::TextVAlignment::CENTER);
        name->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_LEFT);
        name->setPosition(nameX[side], 1045.f);
        top.node->addChild(name.get());
        top.names[side] = name.get();
        top.counts[side] = AddBitmapLabel(top.node, "fonts/num_ingame1.fnt", {countX[side], 1045.f}, countAnchor[side]);
        top.counts[side]->setBMFontSize(kVersusCountFontSize);
        top.balls[side] = AddSprite(top.node, "", {ballX[side], 1047.f});
    }
    top.node->setVisible(false);
}

void GameScene::BuildBottomBar() {
    AddSprite(layers_.hudLayer, "bottom.webp", {360.f, 91.f});
    // Has the same z-order as the bottom picture, so it is drawn over it only because it is added
    // second.
    hud_.controlBar = AddSprite(layers_.hudLayer, "bottom_controllbar.webp", {360.f, 100.f});
    const engine::Size& bar = hud_.controlBar->getContentSize();
    // The knob is a child of the bar, so its positions are in the bar's coordinates, with half the
    // bar's width as the middle.
    hud_.controlKnob = AddSprite(hud_.controlBar, "bottom_controller.webp", {bar.width / 2.f, bar.height / 2.f});
}
