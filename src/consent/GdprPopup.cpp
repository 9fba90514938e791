/*
 * Builds the consent board with the titles and buttons of all three modes at once, then shows one
 * mode's set by switching visibility. CreateLayer loads the picture sheets, builds the nodes,
 * stores the mode and callback and refreshes; after that taps and the back key drive it. Agreement
 * and withdrawal go to the consent manager, and the popup then closes with the callback, changes
 * to the notice or ends the application. Once ending_ is set, further answers are ignored.
 */
#include "consent/GdprPopup.h"

#include "common/LocalisedFrameName.h"
#include "common/PopupParts.h"
#include "consent/GdprManager.h"
#include "core/MainManager.h"
#include "core/SceneRouter.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"

namespace {
constexpr const char* kSheet = "pList/gdpr.plist";
// Used for the title's place and again to work out the offset of its words, so both must read the
// same value.
constexpr float kNoticeTitleX = 338.f;
// Both pages' words sit centred here on the board, however wide the title above them is.
constexpr float kContentCentreX = 344.f;
}  // namespace

// The sheets must be loaded before OnSetNodes, which looks its pictures up by frame name. The mode
// has to be stored before OnRefresh, which reads it to choose what is visible.
engine::RefPtr<GdprPopup> GdprPopup::CreateLayer(GdprPopupBtnType type, Callback closeCallback) {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    LoadWordsSheets(MainManager::GetInstance()->languageIndex);
    engine::RefPtr<GdprPopup> popup(new GdprPopup());
    popup->OnSetNodes();
    popup->mode = type;
    popup->closeCallback = std::move(closeCallback);
    popup_parts::ListenForBackKey(popup.get(), [p = popup.get()] { p->OnClick_Cancle(); });
    popup->OnRefresh();
    return popup;
}

void GdprPopup::OnSetNodes() {
    BuildRoot(popup_parts::kDimOpacity);
    auto board = engine::Scale9Sprite::create("gdpr/board.webp");
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    board->setPosition(visible.width / 2.f, visible.height / 2.f);
    rootNode->addChild(board.get(), -1);
    board_ = board.get();

    consentTitle_ = AddBoardPicture(board_, LocalisedFrameName("gdpr/title_gdpr"), 254.f, 610.f);
    AddBoardPicture(consentTitle_, LocalisedFrameName("gdpr/content_gdpr"), 290.f, -153.f);
    noticeTitle_ = AddBoardPicture(board_, LocalisedFrameName("gdpr/title_notice"), kNoticeTitleX, 610.f);
    // A child's position counts from its parent's lower left corner, so half the title's width is
    // the title's centre, and 344 - 338 = 6 moves the words from there to the content centre. With
    // a title 400 wide the result is 206; the title's left edge is at 338 - 200 = 138 on the
    // board, and 138 + 206 = 344.
    const float noticeContentX = kContentCentreX - kNoticeTitleX + noticeTitle_->getContentSize().width / 2.f;
    AddBoardPicture(noticeTitle_, LocalisedFrameName("gdpr/content_notice"), noticeContentX, -153.f);

    auto menu = engine::Menu::create();
    // With the menu at the board's origin, the button positions below are board coordinates.
    menu->setPosition(engine::Vec2::ZERO);
    board_->addChild(menu.get());
    buttonMenu_ = menu.get();
    AddButton(LocalisedFrameName("gdpr/learnmore"), 555.f, 292.f, &GdprPopup::OnClick_LearnMore);
    closeButton_ = AddButton("gdpr/bt_close.webp", 610.f, 610.f, &GdprPopup::OnClick_Cancle);
    agreeFirstButton_ = AddButton(LocalisedFrameName("gdpr/bt_agree_a"), 338.f, 130.f, &GdprPopup::OnClick_Yes);
    // Shares its place with the yes button, as disagree does with no; OnRefresh never shows both
    // of a pair.
    agreeOptionButton_ = AddButton(LocalisedFrameName("gdpr/bt_agree_b"), 180.f, 130.f, &GdprPopup::OnClick_Yes);
    disagreeButton_ = AddButton(LocalisedFrameName("gdpr/bt_disagree"), 496.f, 130.f, &GdprPopup::OnClick_No);
    yesButton_ = AddButton(LocalisedFrameName("gdpr/bt_yes"), 180.f, 130.f, &GdprPopup::OnClick_Yes);
    noButton_ = AddButton(LocalisedFrameName("gdpr/bt_no"), 496.f, 130.f, &GdprPopup::OnClick_No);
}

engine::Node* GdprPopup::AddBoardPicture(engine::Node* parent, const std::string& frameName, float x, float y) {
    auto picture = engine::Sprite::createWithSpriteFrameName(frameName);
    picture->setPosition(x, y);
    parent->addChild(picture.get());
    return picture.get();
}

// The buttons show their normal picture only, pressed or not.
engine::Node* GdprPopup::AddButton(const std::string& frameName, float x, float y, void (GdprPopup::*handler)()) {
    auto picture = engine::Sprite::createWithSpriteFrameName(frameName);
    auto button = engine::MenuItemSprite::create(picture.get(), nullptr, nullptr,
                                                 [this, handler](engine::Ref*) { (this->*handler)(); });
    button->setPosition(x, y);
    buttonMenu_->addChild(button.get());
    return button.get();
}

// Hides everything that depends on the mode first, so a change from the review to the notice
// leaves nothing behind. The learn-more button is not in the list and so stays visible.
void GdprPopup::OnRefresh() {
    for (engine::Node* node : {consentTitle_, noticeTitle_, closeButton_, agreeFirstButton_, agreeOptionButton_,
                               disagreeButton_, yesButton_, noButton_})
        node->setVisible(false);
    switch (mode) {
        case GDPR_BTN_FIRST:
            for (engine::Node* node : {consentTitle_, closeButton_, agreeFirstButton_}) node->setVisible(true);
            break;
        case GDPR_BTN_OPTION:
            for (engine::Node* node : {consentTitle_, closeButton_, agreeOptionButton_, disagreeButton_})
                node->setVisible(true);
            break;
        case GDPR_BTN_NOTICE:
            for (engine::Node* node : {noticeTitle_, yesButton_, noButton_}) node->setVisible(true);
            break;
    }
}

void GdprPopup::OnClick_Yes() {
    if (IsClosed() || ending_) return;
    PlayClick();
    if (mode == GDPR_BTN_NOTICE) {
        WithdrawAndEnd();
        return;
    }
    // Stored before closing, so the callback already finds the answer in place.
    GdprManager::getInstance()->setAgree();
    CloseWith(closeCallback);
}

void GdprPopup::OnClick_No() {
    if (IsClosed() || ending_) return;
    PlayClick();
    switch (mode) {
        case GDPR_BTN_FIRST:
            ending_ = true;
            SceneRouter::EndApplication();
            return;
        case GDPR_BTN_OPTION:
            // Nothing is stored yet: the consent stands until yes is chosen on the notice.
            mode = GDPR_BTN_NOTICE;
            OnRefresh();
            return;
        case GDPR_BTN_NOTICE: CloseWith(closeCallback); return;
    }
}

// Closing the review keeps the consent; closing the first consent or the notice is a no.
void GdprPopup::OnClick_Cancle() {
    // The mode is read when the action runs, not when the key is pressed.
    runAction(engine::CallFunc::create([this] {
                  if (mode == GDPR_BTN_OPTION)
                      OnClick_Yes();
                  else
                      OnClick_No();
              }).get());
}

void GdprPopup::OnClick_LearnMore() {
    if (IsClosed() || ending_) return;
    PlayClick();
    GdprManager::getInstance()->goDetailView();
}

// The withdrawal is stored at once; the game ends a moment later, with nothing left to tap.
void GdprPopup::WithdrawAndEnd() {
    // Set first, so that a tap or key during the delay returns at the guards.
    ending_ = true;
    GdprManager::getInstance()->setDisAgree();
    setVisible(false);
    PauseInput();
    runAction(engine::Sequence::create({engine::DelayTime::create(kWithdrawEndSeconds),
                                        engine::CallFunc::create([] { SceneRouter::EndApplication(); })})
                  .get());
}
