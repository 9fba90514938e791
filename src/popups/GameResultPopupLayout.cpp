// GameResultPopup's pieces: where each one sits, what it shows and how it moves.

#include <cmath>

#include "common/LocalisedFrameName.h"
#include "common/PopupParts.h"
#include "core/MainManager.h"
#include "core/MetaInfo.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "popups/GameResultPopup.h"
#include "popups/PopupMotion.h"

namespace {
constexpr int kResultDimOpacity = 235;
constexpr int kFrontZ = 10;
// Draw order inside rootNode: the board is at -1, the score labels at 0 and the button menu at 1,
// so the buttons stay above both. kFrontZ plays the same part among the pieces inside the board.
constexpr int kButtonZ = 1;

// The board's pieces stand in the space of a 760 high board centred on (359, 525); a taller
// board reaches further down and keeps that top edge.
const engine::Vec2 kBoardPosition(359.f, 525.f);
constexpr float kBoardContentHeight = 760.f;
// The fixed top edge, 525 + 760 / 2 = 905 in rootNode's space. ShowBoard hangs a board of another
// height from it.
constexpr float kBoardTop = 525.f + kBoardContentHeight / 2.f;
const engine::Vec2 kBestScorePosition(360.f, 670.f);
constexpr float kBestScoreFontSize = 22.f;
const engine::Vec2 kScorePosition(360.f, 553.f);
const engine::Vec2 kHundredScorePosition(360.f, 576.f);

const engine::Vec2 kRubyIconPosition(200.f, 730.f);
const engine::Vec2 kRubyLabelPosition(180.f, 27.f);
constexpr float kRubyFontSize = 20.f;

const engine::Vec2 kPresentPosition(420.f, 730.f);
const engine::Vec2 kGiftAnimationPosition(32.f, 27.f);
const engine::Vec2 kPresentHintTop(30.f, 88.f);
const engine::Vec2 kPresentHintBottom(30.f, 68.f);
constexpr float kPresentHintLegTime = 1.f;
constexpr float kPresentHintEaseRate = 2.f;

const engine::Vec2 kStageLabelPosition(330.f, 628.f);
// Star i stands at 146 + 156 * i, so the three are centred at x 146, 302 and 458.
constexpr float kFirstStarX = 146.f;
constexpr float kStarSpacing = 156.f;
constexpr float kStarY = 480.f;
constexpr int kStarZ = 2;
const engine::Vec2 kResultTextPosition(312.f, 320.f);

const engine::Vec2 kGaugePosition(299.f, 195.f);
const engine::Vec2 kGaugeTextPosition(64.f, 38.f);
const engine::Vec2 kPresentIconTop(510.f, 76.f);
const engine::Vec2 kPresentIconBottom(510.f, 56.f);
constexpr float kPresentIconEaseRate = 2.f;
const engine::Vec2 kPresentAmountPosition(32.f, 30.f);

const engine::Vec2 kMyResultTextPosition(155.f, 574.f);
const engine::Vec2 kOpponentResultTextPosition(446.f, 574.f);
const engine::Vec2 kDrawTextPosition(312.f, 574.f);
// The winner's box is placed at the same point as the flag, so moving a flag moves its box too,
// while the name and count below have positions of their own.
const engine::Vec2 kMyFlagPosition(157.f, 450.f);
const engine::Vec2 kOpponentFlagPosition(438.f, 450.f);
const engine::Vec2 kMyNamePosition(157.f, 380.f);
const engine::Vec2 kOpponentNamePosition(438.f, 380.f);
const engine::Size kNameArea(120.f, 28.f);
constexpr float kNameFontSize = 25.f;
const engine::Vec2 kMyCountPosition(157.f, 296.f);
const engine::Vec2 kOpponentCountPosition(438.f, 296.f);
const engine::Size kCountArea(200.f, 56.f);
constexpr float kCountFontSize = 46.f;
const engine::Vec2 kMatchEndPosition(297.f, 236.f);
const engine::Size kMatchEndArea(520.f, 40.f);
constexpr float kMatchEndFontSize = 26.f;

const engine::Vec2 kClosePosition(644.5f, 871.f);
// Measured in rootNode, unlike the gauge, whose y of 195 is inside the board content. That content
// starts at y 145 of rootNode, so the gauge is centred at 340, which is 92 above these buttons.
const engine::Vec2 kRetryNextPosition(355.f, 248.f);  // clear of the reward gauge above it, even mid-pulse
const engine::Vec2 kSharePosition(70.f, 868.f);
const engine::Vec2 kRewardAdPosition(360.f, 100.f);
const engine::Vec2 kRewardAdSparklePosition(229.f, 69.f);
constexpr float kButtonPulseScale = 1.05f;
constexpr float kButtonPulseHalfPeriod = 0.25f;

// Once added, the sprite is also held by its parent, which is why callers may drop the returned
// reference and keep a bare pointer. That pointer lasts only as long as the sprite stays in the
// node tree.
engine::RefPtr<engine::Sprite> AddSprite(engine::Node* parent, const std::string& frameName,
                                         const engine::Vec2& position, int z = 0) {
    auto sprite = engine::Sprite::createWithSpriteFrameName(frameName);
    sprite->setPosition(position);
    parent->addChild(sprite.get(), z);
    return sprite;
}

// The label starts empty and gets its text during a refresh. The returned pointer does not own the
// label; the parent does.
engine::Label* AddNumberLabel(engine::Node* parent, const std::string& font, const engine::Vec2& position,
                              int z = 0) {
    auto label = engine::Label::createWithBMFont(font, "");
    label->setPosition(position);
    parent->addChild(label.get(), z);
    return label.get();
}

// The text is centred both ways in a box of fixed size, so a short and a long text share the same
// middle point.
engine::Label* AddCentredLabel(engine::Node* parent, const engine::Vec2& position, float fontSize,
                               const engine::Size& area) {
    auto label = engine::Label::createWithSystemFont("", "", fontSize, area, engine::TextHAlignment::CENTER,
                                                     engine::TextVAlignment::CENTER);
    label->setTextColor(popup_parts::kPanelTextColor);
    label->setPosition(position);
    parent->addChild(label.get());
    return label.get();
}

// One name serves both the JSON under spine/ and the atlas lookup, and the skeleton must contain
// an animation called "animation". It loops on track 0 and nothing keeps a pointer to it, so it
// runs until its parent goes.
void AddLoopingAnimation(engine::Node* parent, const std::string& file, const engine::Vec2& position) {
    auto animation = engine::SkeletonAnimation::createWithJsonFile("spine/" + file + ".json", AnimationAtlasFile(file));
    animation->setAnimation(0, "animation", true);
    animation->setPosition(position);
    parent->addChild(animation.get());
}

// The rewarded-advertisement picture of the player's language.
std::string RewardAdFrameName() {
    const auto& codes = MetaInfo::GetInstance()->languageCodes;
    const int index = MainManager::GetInstance()->languageIndex;
    // Both ends are checked: a negative index, or one equal to the number of codes, takes the
    // English picture instead of reading outside the list. A language added to the codes needs an
    // ad_reward_result_ frame of its own.
    if (index >= 0 && index < static_cast<int>(codes.size())) return "ad_reward_result_" + codes[index] + ".webp";
    engine::Log::debug("GameResultPopup", "language index %d out of range, using English", index);
    return "ad_reward_result_en.webp";
}
}  // namespace

// Builds the pieces once, before any refresh uses the member pointers. rootNode has to exist
// before the board is added, and background and boardContent before the Add methods hang their
// pieces on the content. The score labels and the buttons go on rootNode instead, so ShowBoard
// does not move them.
void GameResultPopup::OnSetNodes() {
    BuildRoot(kResultDimOpacity);
    auto board = AddSprite(rootNode, WordedFrameName("stage_popup"), kBoardPosition, -1);
    background = board.get();
    auto content = engine::Node::create();
    background->addChild(content.get());
    boardContent = content.get();

    bestScoreLabel = AddNumberLabel(rootNode, "fonts/num_ingame2.fnt", kBestScorePosition);
    bestScoreLabel->setBMFontSize(kBestScoreFontSize);
    scoreLabel = AddNumberLabel(rootNode, "fonts/num_ingame5.fnt", kScorePosition);
    hundredScoreLabel = AddNumberLabel(rootNode, "fonts/num_ingame5.fnt", kHundredScorePosition);

    AddRubyCounter(boardContent);
    AddPresent(boardContent);
    AddStageResult(boardContent);
    AddRewardGauge(boardContent);
    AddVersusGroup(boardContent);
    AddButtons();
    ShowBoard(WordedFrameName("stage_popup"));
}

// Swaps the board picture while the pieces on it stay where they are on screen. For a 900 high
// frame the centre goes to 905 - 450 = 455, so the bottom edge is at 5, and the content is raised
// by 900 - 760 = 140, which puts its origin at 145, the same as for the 760 high frame. Only the
// height is made up for: frames of different widths would shift the pieces sideways.
void GameResultPopup::ShowBoard(const std::string& frameName) {
    background->setSpriteFrame(frameName);
    // Read after the frame is set, because the size wanted is that of the new picture.
    const float height = background->getContentSize().height;
    background->setPosition(kBoardPosition.x, kBoardTop - height / 2.f);
    boardContent->setPosition(0.f, height - kBoardContentHeight);
}

void GameResultPopup::AddRubyCounter(engine::Node* board) {
    rubyIcon_ = AddSprite(board, "resources_ruby.webp", kRubyIconPosition).get();
    // The number is a child of the icon, so hiding or moving the icon takes it along. Its right
    // edge is pinned below, so more digits extend to the left.
    rubyLabel = AddNumberLabel(rubyIcon_, "fonts/num_stageon.fnt", kRubyLabelPosition, kFrontZ);
    rubyLabel->setBMFontSize(kRubyFontSize);
    rubyLabel->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_RIGHT);
}

void GameResultPopup::AddPresent(engine::Node* board) {
    auto present = popup_parts::CreateFrameButton("playtime_on.webp", [this] { OnClick_Present(); });
    present->setPosition(kPresentPosition);
    AddLoopingAnimation(present.get(), "gift_icon", kGiftAnimationPosition);
    // The hint starts at the top, sinks 20 points in one second and rises again in the next. The
    // second move ends where the first began, so the loop repeats without a jump.
    auto hint = AddSprite(present.get(), WordedFrameName("playtime_get"), kPresentHintTop);
    hint->runAction(popup_motion::Forever(
        engine::EaseInOut::create(engine::MoveTo::create(kPresentHintLegTime, kPresentHintBottom), kPresentHintEaseRate),
        engine::EaseInOut::create(engine::MoveTo::create(kPresentHintLegTime, kPresentHintTop), kPresentHintEaseRate))
                         .get());
    presentButton = present.get();

    // The menu stands at the origin so that the button's position reads directly in board content
    // space. Being inside the content, this button follows ShowBoard, unlike those made in
    // AddButtons.
    auto menu = engine::Menu::create({present.get()});
    menu->setPosition(engine::Vec2::ZERO);
    board->addChild(menu.get(), kFrontZ);

    // Occupies the same spot as the present button, as its unavailable look, so a refresh should
    // leave just one of the two visible.
    presentOffSprite = AddSprite(board, "playtime_off.webp", kPresentPosition, kFrontZ).get();
}

void GameResultPopup::AddStageResult(engine::Node* board) {
    stageLabel = AddNumberLabel(board, "fonts/num_ingame4.fnt", kStageLabelPosition);
    // Anchored at its left edge, so a longer stage number grows to the right from x 330.
    stageLabel->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_LEFT);

    auto starHolder = engine::Node::create();
    board->addChild(starHolder.get());
    starNode = starHolder.get();
    for (int i = 0; i < kStarCount; ++i) {
        auto star = engine::SkeletonAnimation::createWithJsonFile("spine/result_star.json", "spine/result_star.atlas");
        star->setPosition(kFirstStarX + kStarSpacing * i, kStarY);
        // Stars start hidden, so none appears before a refresh shows it. Their common parent lets
        // the whole row be switched at once.
        star->setVisible(false);
        starNode->addChild(star.get(), kStarZ);
        stars[i] = star.get();
    }

    // An empty holder that only fixes the place; the cleared or failed wording is hung on it
    // later.
    auto textHolder = engine::Node::create();
    textHolder->setPosition(kResultTextPosition);
    board->addChild(textHolder.get());
    resultTextHolder = textHolder.get();
}

void GameResultPopup::AddRewardGauge(engine::Node* board) {
    auto bar = engine::Sprite::createWithSpriteFrameName("reward_gage01.webp");
    auto gauge = engine::ProgressTimer::create(bar.get());
    // The fill starts from the left edge, and the change rate of (1, 0) lets only its width vary,
    // so the bar grows to the right at full height.
    gauge->setMidpoint(engine::Vec2::ZERO);
    gauge->setBarChangeRate(engine::Vec2(1.f, 0.f));
    gauge->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    gauge->setPosition(kGaugePosition);
    board->addChild(gauge.get());
    rewardGauge = gauge.get();
    // The anchor was set to the middle above, so this point is the gauge's own centre and the
    // backing lines up with the fill. A z of -1 puts it behind the fill. As children of the gauge,
    // these pieces also follow its position and visibility.
    AddSprite(rewardGauge, "reward_gage00.webp", rewardGauge->getAnchorPointInPoints(), -1);
    AddSprite(rewardGauge, WordedFrameName("reward_text"), kGaugeTextPosition, -1);

    nextPresentIcon = AddSprite(rewardGauge, "reward_item_ball.webp", kPresentIconTop, -1).get();
    const float bobTime = MetaInfo::GetInstance()->presentBobTime;
    // Easing in on the way down and out on the way up makes the icon fastest at the bottom, like a
    // bouncing ball. Each leg takes bobTime, so a bob time of 0.5 gives a full bounce each second.
    nextPresentIcon->runAction(popup_motion::Forever(
        engine::EaseIn::create(engine::MoveTo::create(bobTime, kPresentIconBottom), kPresentIconEaseRate),
        engine::EaseOut::create(engine::MoveTo::create(bobTime, kPresentIconTop), kPresentIconEaseRate))
                                   .get());

    // Has no picture yet; its frame must be set once the next present is known. It is a child of
    // the icon and so bobs with it.
    auto amount = engine::Sprite::create();
    amount->setPosition(kPresentAmountPosition);
    nextPresentIcon->addChild(amount.get(), kFrontZ);
    nextPresentAmount = amount.get();
}

// Gathers the versus pieces under one node, so the other modes can hide them together. The frames
// given here, including the two flags, are starting pictures: the nation codes, names, counts and
// outcome are applied by the refresh.
void GameResultPopup::AddVersusGroup(engine::Node* board) {
    auto group = engine::Node::create();
    board->addChild(group.get());
    versusGroup_ = group.get();

    myResultText = AddSprite(versusGroup_, WordedFrameName("multi_win_text"), kMyResultTextPosition).get();
    opponentResultText = AddSprite(versusGroup_, WordedFrameName("multi_lose_text"), kOpponentResultTextPosition).get();
    drawText = AddSprite(versusGroup_, WordedFrameName("multi_draw_text"), kDrawTextPosition).get();
    myFlag = AddSprite(versusGroup_, "kr.webp", kMyFlagPosition).get();
    myFlag->setContentSize(engine::Size(kFlagWidth, kFlagHeight));
    opponentFlag = AddSprite(versusGroup_, "jp.webp", kOpponentFlagPosition).get();
    opponentFlag->setContentSize(engine::Size(kFlagWidth, kFlagHeight));
    myWinBox = AddSprite(versusGroup_, "multi_win_box.webp", kMyFlagPosition).get();
    opponentWinBox = AddSprite(versusGroup_, "multi_win_box.webp", kOpponentFlagPosition).get();
    myName = AddCentredLabel(versusGroup_, kMyNamePosition, kNameFontSize, kNameArea);
    opponentName = AddCentredLabel(versusGroup_, kOpponentNamePosition, kNameFontSize, kNameArea);
    myCount = AddCentredLabel(versusGroup_, kMyCountPosition, kCountFontSize, kCountArea);
    opponentCount = AddCentredLabel(versusGroup_, kOpponentCountPosition, kCountFontSize, kCountArea);
    matchEndLabel = AddCentredLabel(versusGroup_, kMatchEndPosition, kMatchEndFontSize, kMatchEndArea);
}

void GameResultPopup::ShowVersusName(engine::Label* label, const std::string& name) {
    label->setDimensions(0.f, 0.f);  // measure the name on one line
    // Back to full size before measuring; otherwise a name shown after a shrunken one would be
    // measured at the smaller size.
    label->setSystemFontSize(kNameFontSize);
    label->setString(name);
    const float width = label->getContentSize().width;
    // Scales the size by the overshoot and rounds down so the name does not come out too wide. A
    // name 180 wide gives 25 * 120 / 180 = 16.7, so size 16; one exactly 120 wide keeps 25.
    if (width > kNameArea.width) label->setSystemFontSize(std::floor(kNameFontSize * kNameArea.width / width));
    // Restores the fixed box, without which the name would no longer be centred in its area.
    label->setDimensions(kNameArea.width, kNameArea.height);
}

void GameResultPopup::AddButtons() {
    // The callbacks capture a bare this. A counted reference here would make the popup and its own
    // button keep each other alive.
    auto close = popup_parts::CreateFrameButton("bt_x.webp", [this] { OnClick_Cancel(); });
    close->setPosition(kClosePosition);

    auto retry = popup_parts::CreateFrameButton(WordedFrameName("bt_retry"), [this] { OnClick_Retry(); });
    retry->setPosition(kRetryNextPosition);
    retry->runAction(popup_motion::Pulse(kButtonPulseScale, kButtonPulseHalfPeriod).get());
    retryButton = retry.get();

    // Takes the same place as retry, so at most one of the two should be visible at a time. Each
    // has its own pulse action, since a running action drives a single node.
    auto next = popup_parts::CreateFrameButton(WordedFrameName("bt_next"), [this] { OnClick_Next(); });
    next->setPosition(kRetryNextPosition);
    next->runAction(popup_motion::Pulse(kButtonPulseScale, kButtonPulseHalfPeriod).get());
    nextButton = next.get();

    auto share = popup_parts::CreateFrameButton("share_bt.webp", [this] { OnClick_Share(); });
    share->setPosition(kSharePosition);
    shareButton = share.get();

    popup_parts::ButtonLook greyWhenDisabled;
    greyWhenDisabled.greyWhenDisabled = true;
    auto rewardAd = popup_parts::CreateFrameButton(RewardAdFrameName(), [this] { OnClick_RewardAds(); }, greyWhenDisabled);
    rewardAd->setPosition(kRewardAdPosition);
    // Hung on the button's normal picture rather than on the button, so the sparkle is hidden
    // whenever that picture is.
    AddLoopingAnimation(rewardAd->getNormalImage(), "reward", kRewardAdSparklePosition);
    rewardAdButton = rewardAd.get();

    // The menu takes hold of the buttons before the local references end; from then on the member
    // pointers rely on it.
    auto menu = engine::Menu::create({close.get(), retry.get(), next.get(), share.get(), rewardAd.get()});
    menu->setPosition(engine::Vec2::ZERO);
    rootNode->addChild(menu.get(), kButtonZ);
}
