/*
 * Builds the continue offer, fills it in and runs its countdown. CreateLayer makes the nodes
 * first, then stores the price and the two callbacks, and last calls OnRefresh, which writes the
 * labels and starts the gauge. The close button, the back key and the end of the countdown all
 * lead to OnClick_No, the continue button to OnClick_Yes, and both hand a stored callback to
 * CloseWith. The label, gauge and button members are plain pointers to nodes that the board's tree
 * keeps alive.
 */
#include "popups/ContinuePopup.h"

#include "audio/AudioManager.h"
#include "common/LocalisedFrameName.h"
#include "common/MyUtil.h"
#include "common/PopupParts.h"
#include "core/GlobalTextList.h"
#include "core/MainManager.h"
#include "core/MetaInfo.h"
#include "core/TextManager.h"
#include "engine/actions/Actions.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/widgets/Menu.h"
#include "popups/PopupMotion.h"

namespace {
const engine::Vec2 kBoardPosition(359.f, 525.f);
const engine::Vec2 kRubyIconPosition(300.f, 730.f);
const engine::Vec2 kRubyLabelPosition(180.f, 27.f);
constexpr float kRubyFontSize = 20.f;
// The question keeps clear of the close button and the ruby counter above it: long wordings
// (Japanese, Hindi) wrap within the box and shrink until two lines fit.
const engine::Vec2 kQuestionPosition(310.f, 615.f);
const engine::Size kQuestionArea(460.f, 110.f);
constexpr float kQuestionFontSize = 36.f;
const engine::Vec2 kBombPosition(315.f, 430.f);
const engine::Vec2 kPricePosition(447.f, 266.f);
const engine::Vec2 kCountdownPosition(315.f, 205.f);
const engine::Vec2 kClosePosition(588.f, 694.f);
const engine::Vec2 kContinuePosition(298.5f, 104.f);
constexpr float kContinuePulseScale = 1.05f;
constexpr float kContinuePulseHalfPeriod = 0.25f;
constexpr int kFrontZ = 10;
}  // namespace

// The order matters: OnRefresh writes through the label and gauge pointers that OnSetNodes sets,
// and it prints the price, so both must be in place before it runs.
engine::RefPtr<ContinuePopup> ContinuePopup::CreateLayer(int price, Callback onContinue, Callback onGiveUp) {
    engine::RefPtr<ContinuePopup> popup(new ContinuePopup());
    popup->OnSetNodes();
    popup_parts::ListenForBackKey(popup.get(), [target = popup.get()] { target->OnClick_No(); });
    popup->price = price;
    popup->onContinue = std::move(onContinue);
    popup->onGiveUp = std::move(onGiveUp);
    popup->OnRefresh();
    return popup;
}

void ContinuePopup::OnSetNodes() {
    AudioManager::GetInstance()->playEffect("09");
    BuildRoot(popup_parts::kDimOpacity);
    auto board = engine::Sprite::createWithSpriteFrameName("continue_popup.webp");
    board->setPosition(kBoardPosition);
    rootNode->addChild(board.get(), -1);

    AddRubyCounter(board.get());

    auto question = engine::Label::createWithSystemFont("", "", kQuestionFontSize, kQuestionArea,
                                                        engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    popup_parts::SetFittedText(question.get(), TextManager::GetInstance()->GetText(TEXT_CONTINUE_QUESTION),
                               kQuestionFontSize, kQuestionArea.height);
    question->setTextColor(popup_parts::kPanelTextColor);
    question->setPosition(kQuestionPosition);
    board->addChild(question.get());

    auto bomb = engine::SkeletonAnimation::createWithJsonFile("spine/result_boom.json", "spine/result_boom.atlas");
    bomb->setAnimation(0, "result_boom", true);
    bomb->setPosition(kBombPosition);
    board->addChild(bomb.get(), kFrontZ);

    auto priceText = engine::Label::createWithBMFont("fonts/num_stageon.fnt", "");
    priceText->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_RIGHT);
    priceText->setPosition(kPricePosition);
    board->addChild(priceText.get());
    priceLabel = priceText.get();

    AddCountdown(board.get());
    AddButtons(board.get());
}

// The number hangs on the icon, so its position is relative to the icon and it moves along with
// it. Anchored at its middle right, it grows to the left as digits are added.
void ContinuePopup::AddRubyCounter(engine::Node* board) {
    auto rubyIcon = engine::Sprite::createWithSpriteFrameName("resources_ruby.webp");
    rubyIcon->setPosition(kRubyIconPosition);
    board->addChild(rubyIcon.get());

    auto rubies = engine::Label::createWithBMFont("fonts/num_stageon.fnt", "");
    rubies->setBMFontSize(kRubyFontSize);
    rubies->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_RIGHT);
    rubies->setPosition(kRubyLabelPosition);
    rubyIcon->addChild(rubies.get(), kFrontZ);
    rubyLabel = rubies.get();
}

void ContinuePopup::AddCountdown(engine::Node* board) {
    auto bar = engine::Sprite::createWithSpriteFrameName("continu_gage01.webp");
    auto gauge = engine::ProgressTimer::create(bar.get());
    // With the midpoint at the left end and change only across the width, the bar empties from
    // right to left.
    gauge->setMidpoint(engine::Vec2::ZERO);
    gauge->setBarChangeRate(engine::Vec2(1.f, 0.f));
    gauge->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    gauge->setPosition(kCountdownPosition);
    board->addChild(gauge.get());
    countdownGauge = gauge.get();

    auto frame = engine::Sprite::createWithSpriteFrameName("continu_gage00.webp");
    // Read after the anchor is set to the middle: in the gauge's own coordinates that point is its
    // centre, so the frame sits centred on the bar, and z -1 draws it behind.
    frame->setPosition(gauge->getAnchorPointInPoints());
    gauge->addChild(frame.get(), -1);
}

void ContinuePopup::AddButtons(engine::Node* board) {
    auto close = popup_parts::CreateFrameButton("bt_x.webp", [this] { OnClick_No(); });
    close->setPosition(kClosePosition);

    auto accept = popup_parts::CreateFrameButton(WordedFrameName("bt_continue"), [this] { OnClick_Yes(); });
    accept->setPosition(kContinuePosition);
    continueButton = accept.get();
    accept->runAction(popup_motion::Pulse(kContinuePulseScale, kContinuePulseHalfPeriod).get());

    auto menu = engine::Menu::create({close.get(), accept.get()});
    // At the origin, so the button positions are board coordinates.
    menu->setPosition(engine::Vec2::ZERO);
    board->addChild(menu.get());
}

void ContinuePopup::OnRefresh() {
    priceLabel->setString(MyUtil::IntToString(price));
    rubyLabel->setString(MyUtil::IntToString(MainManager::GetInstance()->GetGold()));

    // A refresh during the countdown must drop the running sequence first, or the old one would
    // still reach its OnClick_No at the earlier time. With a continueTime of 10, a refresh after 4
    // seconds gives 10 full seconds again.
    countdownGauge->stopAllActions();
    countdownGauge->setPercentage(100.f);
    countdownGauge->runAction(engine::Sequence::create({
        engine::ProgressTo::create(MetaInfo::GetInstance()->continueTime, 0.f),
        engine::CallFunc::create([this] { OnClick_No(); }),
    }).get());
}

// The price is not compared with the balance here, so a player with too few rubies is left for
// onContinue to deal with.
void ContinuePopup::OnClick_Yes() {
    PlayClick();
    CloseWith(onContinue);
}

// Also runs when the time is up, so giving up that way makes the click sound too.
void ContinuePopup::OnClick_No() {
    PlayClick();
    CloseWith(onGiveUp);
}
