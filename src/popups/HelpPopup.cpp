/*
 * Shows a help book of numbered pages, of which the first ones pair a picture with a text and the
 * last ones explain four blocks each. CreateLayer builds the nodes for both kinds of page once,
 * then OnRefresh fills and shows the group that suits the current page. Turning a page only
 * changes that page number and refreshes again, so the same nodes are reused throughout. The close
 * button and the back key both end in OnClick_Exit. Page numbers, text ids and picture names are
 * tied together by arithmetic, so their order matters.
 */
#include "popups/HelpPopup.h"

#include <string>

#include "bridge/NetworkManager.h"
#include "common/LocalisedFrameName.h"
#include "common/MyUtil.h"
#include "common/PopupParts.h"
#include "core/GlobalTextList.h"
#include "core/TextManager.h"
#include "engine/widgets/Menu.h"

namespace {

// Pages before this one are illustrated; from it on each page explains kBlocksPerPage blocks.
constexpr int kFirstBlockPage = TEXT_HELP_PAGE_LAST - TEXT_HELP_PAGE_FIRST + 1;

// Pictures run in the same order as the block texts, since one position picks both. The checks
// below compare counts only, so a swapped pair would compile and show the wrong text.
const std::array<std::array<const char*, HelpPopup::kBlocksPerPage>, 2> kBlockPagePictures{{
    {"block_bombwidth.webp", "block_bombheight.webp", "block_bomb33.webp", "block_bombcross.webp"},
    {"block_damagewidth.webp", "block_damageheight.webp", "block_damagecross.webp", "block_spread.webp"},
}};
// With two block pages this holds only when kFirstBlockPage is 9: pages 0 to 8 are illustrated, 9
// and 10 explain blocks. Adding a page means updating this number and lastPage.
static_assert(kFirstBlockPage + kBlockPagePictures.size() - 1 == 10, "the book has pages 0 to 10");
static_assert(TEXT_HELP_BLOCK_LAST - TEXT_HELP_BLOCK_FIRST + 1 == kBlockPagePictures.size() * HelpPopup::kBlocksPerPage,
              "one text per explained block");

const engine::Vec2 kBoardPosition(360.f, 576.f);
const engine::Vec2 kCloseButtonPosition(650.f, 790.f);
const engine::Vec2 kPageTextPosition(340.f, 175.f);
const engine::Vec2 kTextBackingPosition(248.f, 100.f);
const engine::Vec2 kPagePicturePosition(344.f, 460.f);
const engine::Vec2 kPointerOffset(2.f, -5.f);
const engine::Vec2 kFirstBlockRowPosition(345.f, 646.f);
constexpr float kBlockRowSpacing = 140.f;
const engine::Vec2 kBlockPicturePosition(46.f, 46.f);
const engine::Vec2 kBlockTextPosition(340.f, 46.f);
const engine::Vec2 kPageCounterPosition(342.f, 63.f);
const engine::Vec2 kPreviousButtonPosition(158.f, 63.f);
const engine::Vec2 kNextButtonPosition(527.f, 63.f);
const engine::Size kTextArea(500.f, 200.f);
// A block's text stays inside its row picture ("help_explain.webp", 92 high).
constexpr float kBlockTextHeight = 84.f;
constexpr float kTextFontSize = 28.f;
constexpr float kPageCounterFontSize = 35.f;

engine::RefPtr<engine::Label> CreateParagraph(engine::TextHAlignment alignment) {
    auto paragraph = engine::Label::createWithSystemFont("", "", kTextFontSize, kTextArea, alignment,
                                                         engine::TextVAlignment::CENTER);
    paragraph->setTextColor(popup_parts::kPanelTextColor);
    return paragraph;
}

// Takes an int because callers add offsets to a first id, which works only while the ids of a
// group are consecutive.
std::string Text(int id) { return TextManager::GetInstance()->GetText(static_cast<GlobalTextList>(id)); }

}  // namespace

// The hide request goes out on construction and its counterpart on destruction, so the pair
// follows the object's lifetime, not the close click: a reference kept after closing delays the
// show request.
HelpPopup::HelpPopup() { NetworkManager::GetInstance()->SendHideMidAd(); }

HelpPopup::~HelpPopup() { NetworkManager::GetInstance()->SendShowMidAd(); }

engine::RefPtr<HelpPopup> HelpPopup::CreateLayer(Callback onClose) {
    engine::RefPtr<HelpPopup> popup(new HelpPopup());
    // Nodes come first because OnRefresh uses the buttons, groups and counter without checking
    // that they exist.
    popup->OnSetNodes();
    popup_parts::ListenForBackKey(popup.get(), [target = popup.get()] { target->OnClick_Exit(); });
    popup->onClose = std::move(onClose);
    popup->OnRefresh();
    return popup;
}

void HelpPopup::OnSetNodes() {
    BuildRoot(popup_parts::kDimOpacity);

    auto board = engine::Sprite::createWithSpriteFrameName(WordedFrameName("help_pop"));
    board->setPosition(kBoardPosition);
    rootNode->addChild(board.get(), -1);

    BuildPageGroup(board.get());
    BuildBlockGroup(board.get());

    auto counter = engine::Label::createWithSystemFont("", "", kPageCounterFontSize);
    counter->setPosition(kPageCounterPosition);
    counter->setTextColor(popup_parts::kPanelTextColor);
    board->addChild(counter.get());
    pageCounter = counter.get();

    BuildButtons(board.get());
}

void HelpPopup::BuildPageGroup(engine::Node* board) {
    auto group = engine::Node::create();
    board->addChild(group.get());
    pageGroup_ = group.get();

    auto text = CreateParagraph(engine::TextHAlignment::CENTER);
    text->setPosition(kPageTextPosition);
    auto backing = engine::Sprite::createWithSpriteFrameName("help_in.webp");
    backing->setPosition(kTextBackingPosition);
    // As a child at z -1 the backing is drawn behind the letters and moves with them. Its position
    // is inside the 500 by 200 text box, so (248, 100) is nearly the middle.
    text->addChild(backing.get(), -1);
    pageGroup_->addChild(text.get());
    pageText = text.get();

    auto picture = engine::Sprite::createWithSpriteFrameName(WordedFrameName("help01"));
    picture->setPosition(kPagePicturePosition);
    auto pointer = engine::Sprite::createWithSpriteFrameName("arrow.webp");
    // Worked out once from the first picture's anchor point. Later pages change only the frame, so
    // the arrow stays put and page pictures should share one size.
    pointer->setPosition(picture->getAnchorPointInPoints() + kPointerOffset);
    picture->addChild(pointer.get());
    pageGroup_->addChild(picture.get());
    pagePicture = picture.get();
}

void HelpPopup::BuildBlockGroup(engine::Node* board) {
    auto group = engine::Node::create();
    board->addChild(group.get());
    blockGroup_ = group.get();

    for (int i = 0; i < kBlocksPerPage; ++i) {
        auto row = engine::Sprite::createWithSpriteFrameName("help_explain.webp");
        // Rows go downwards at y 646, 506, 366 and 226, which leaves 48 between pictures 92 high.
        row->setPosition(kFirstBlockRowPosition - engine::Vec2(0.f, kBlockRowSpacing * i));
        blockGroup_->addChild(row.get(), 1);

        // Only a starting picture; ShowBlockPage replaces it before the group is shown.
        auto picture = engine::Sprite::createWithSpriteFrameName("block_bombcross.webp");
        picture->setPosition(kBlockPicturePosition);
        row->addChild(picture.get());
        blockPictures[i] = picture.get();

        auto text = CreateParagraph(engine::TextHAlignment::LEFT);
        text->setPosition(kBlockTextPosition);
        row->addChild(text.get());
        blockTexts[i] = text.get();
    }
}

void HelpPopup::BuildButtons(engine::Node* board) {
    auto close = popup_parts::CreateFrameButton("bt_x.webp", [this] { OnClick_Exit(); });
    close->setPosition(kCloseButtonPosition);

    popup_parts::ButtonLook arrowLook;
    arrowLook.greyWhenDisabled = true;
    auto next = popup_parts::CreateFrameButton("righton.webp", nullptr, arrowLook);
    // Set separately because this handler takes the pressed button as an argument, while the
    // callbacks passed to CreateFrameButton take none.
    next->setCallback([this](engine::Ref* button) { OnClick_Page(button, true); });
    next->setPosition(kNextButtonPosition);
    nextButton = next.get();

    // Changed only after the next button was made, so the same arrow picture points right there
    // and left here.
    arrowLook.mirrored = true;
    auto previous = popup_parts::CreateFrameButton("righton.webp", nullptr, arrowLook);
    previous->setCallback([this](engine::Ref* button) { OnClick_Page(button, false); });
    previous->setPosition(kPreviousButtonPosition);
    previousButton = previous.get();

    auto menu = engine::Menu::create({close.get(), previous.get(), next.get()});
    menu->setPosition(engine::Vec2::ZERO);
    board->addChild(menu.get());
}

void HelpPopup::OnRefresh() {
    // The arrows are disabled at the two ends of the book. The counter below starts from one, so
    // page 0 of pages 0 to 10 reads "1 / 11".
    previousButton->setEnabled(page > 0);
    nextButton->setEnabled(page < lastPage);
    if (page < kFirstBlockPage) ShowIllustratedPage();
    else ShowBlockPage();
    pageCounter->setString(MyUtil::IntToString(page + 1) + " / " + MyUtil::IntToString(lastPage + 1));
}

void HelpPopup::ShowIllustratedPage() {
    pageGroup_->setVisible(true);
    blockGroup_->setVisible(false);
    popup_parts::SetFittedText(pageText, Text(TEXT_HELP_PAGE_FIRST + page), kTextFontSize, kTextArea.height);
    // The 0 is fixed text, giving help01 to help09 for pages 0 to 8. A tenth illustrated page
    // would ask for help010.
    pagePicture->setSpriteFrame(WordedFrameName("help0" + MyUtil::IntToString(page + 1)));
}

void HelpPopup::ShowBlockPage() {
    pageGroup_->setVisible(false);
    blockGroup_->setVisible(true);
    const int blockPage = page - kFirstBlockPage;
    for (int i = 0; i < kBlocksPerPage; ++i) {
        blockPictures[i]->setSpriteFrame(kBlockPagePictures[blockPage][i]);
        // Page 10 is block page 1, so its third row (i = 2) uses text offset 4 * 1 + 2 = 6 and the
        // picture block_damagecross.webp. The height limit is the row's 84, not the 200 of the
        // paragraph box.
        popup_parts::SetFittedText(blockTexts[i], Text(TEXT_HELP_BLOCK_FIRST + kBlocksPerPage * blockPage + i),
                                   kTextFontSize, kBlockTextHeight);
    }
}

void HelpPopup::OnClick_Page(engine::Ref* button, bool forward) {
    const int turned = page + (forward ? 1 : -1);
    // Refuses a turn past either end without a sound, even if a disabled arrow were to call it.
    // Page 11 would otherwise index a third row of kBlockPagePictures, which has two.
    if (turned < 0 || turned > lastPage) return;
    PlayClick();
    page = turned;
    OnRefresh();
}

void HelpPopup::OnClick_Exit() {
    // A second request, such as the back key after the close button, stops here before the sound
    // and the callback.
    if (IsClosed()) return;
    PlayClick();
    CloseWith(onClose);
}
