// The help book: page turning up to both ends, what each page shows, closing by button and back
// key, the host's mid-size advertisement and the look of both kinds of page.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupTestSupport.h"
#include "bridge/HostRequestId.h"
#include "popups/HelpPopup.h"

namespace {

using engine::Vec2;

// The board "help_pop.webp" is centred at (360, 576); positions on it are measured from its
// lower-left corner.
class HelpPopupTest : public game_testing::PopupTestFixture {
protected:
    std::vector<const char*> Sheets() const override {
        return {"pList/block.plist", "pList/6_help.plist", "pList/7_pop.plist"};
    }

    // The local reference ends with this method, and from then on the scene keeps the popup alive.
    // help_ is therefore valid only until the popup closes and must not be used after that.
    void OpenHelp() {
        auto popup = HelpPopup::CreateLayer([this] { ++closes_; });
        help_ = popup.get();
        Open(popup.get());
    }

    Vec2 OnBoard(float x, float y) const {
        const engine::Size board = FrameSize("help_pop.webp");
        return Vec2(360.f - board.width / 2.f + x, 576.f - board.height / 2.f + y);
    }
    void TapNext() { Tap(OnBoard(527.f, 63.f)); }
    void TapPrevious() { Tap(OnBoard(158.f, 63.f)); }
    void TapClose() { Tap(OnBoard(650.f, 790.f)); }

    // Takes a plain number because the page checks reach their texts by adding to a first id.
    static std::string Text(int id) { return TextManager::GetInstance()->GetText(static_cast<GlobalTextList>(id)); }
    // Pages count from 0 in code and from 1 on screen, so page 0 reads "1 / 11".
    static std::string Counter(int page) { return std::to_string(page + 1) + " / 11"; }

    // What an illustrated page shows: its paragraph, the counter, its picture.
    void ExpectIllustratedPage(int page) const {
        // The whole list is compared, so an extra text or another order fails too. Page 3 expects
        // text 21 and "4 / 11".
        EXPECT_EQ(VisibleTexts(help_), (std::vector<std::string>{Text(18 + page), Counter(page)})) << page;
        // The single leading zero fits pages 0 to 8 only: page 8 gives help09.webp, while page 9
        // would give help010.webp.
        EXPECT_TRUE(ShowsFrame(help_, "help0" + std::to_string(page + 1) + ".webp")) << page;
        EXPECT_FALSE(ShowsFrame(help_, "help_explain.webp")) << page;
    }

    // Meant for pages 9 and 10 only, as every page but 9 is checked against the texts of page 10.
    // Page 9 shows texts 27 to 30 and page 10 shows 31 to 34, following on from the illustrated
    // pages, which end at 26.
    void ExpectBlockPage(int page, const std::vector<std::string>& pictures) const {
        const int firstText = page == 9 ? 27 : 31;
        EXPECT_EQ(VisibleTexts(help_), (std::vector<std::string>{Text(firstText), Text(firstText + 1),
                                                                 Text(firstText + 2), Text(firstText + 3),
                                                                 Counter(page)}));
        for (const std::string& picture : pictures) EXPECT_TRUE(ShowsFrame(help_, picture)) << picture;
        EXPECT_FALSE(ShowsFrame(help_, "help_in.webp"));
    }

    HelpPopup* help_ = nullptr;
    int closes_ = 0;
};

const std::vector<std::string> kBombPictures{"block_bombwidth.webp", "block_bombheight.webp", "block_bomb33.webp",
                                             "block_bombcross.webp"};
const std::vector<std::string> kDamagePictures{"block_damagewidth.webp", "block_damageheight.webp",
                                               "block_damagecross.webp", "block_spread.webp"};

TEST_F(HelpPopupTest, OpensOnTheFirstPageWithThePreviousArrowDisabled) {
    OpenHelp();
    ExpectIllustratedPage(0);
    TapPrevious();
    EXPECT_EQ(help_->GetPage(), 0);
    // A disabled arrow makes no click either, so the count tells a dead button from one that
    // answers without turning.
    EXPECT_EQ(ClickCount(), 0);
}

TEST_F(HelpPopupTest, NextArrowTurnsThroughEveryPageAndStopsAtTheLast) {
    OpenHelp();
    for (int page = 1; page <= 10; ++page) {
        TapNext();
        ASSERT_EQ(help_->GetPage(), page);
        // Pages 9 and 10 are of the other kind. Page 10 is checked after the loop and page 9 in
        // the test of the ninth turn.
        if (page <= 8) ExpectIllustratedPage(page);
    }
    ExpectBlockPage(10, kDamagePictures);
    EXPECT_EQ(ClickCount(), 10);

    TapNext();  // disabled on the last page: no wrap to the first
    EXPECT_EQ(help_->GetPage(), 10);
    EXPECT_EQ(ClickCount(), 10);
    // Calls the handler past the disabled button, with true for forward, to show that the handler
    // keeps to the last page by itself.
    help_->OnClick_Page(nullptr, true);
    EXPECT_EQ(help_->GetPage(), 10);
}

TEST_F(HelpPopupTest, PreviousArrowTurnsBackToTheFirstPage) {
    OpenHelp();
    for (int i = 0; i < 10; ++i) TapNext();
    for (int page = 9; page >= 0; --page) {
        TapPrevious();
        ASSERT_EQ(help_->GetPage(), page);
    }
    ExpectIllustratedPage(0);
    TapPrevious();
    EXPECT_EQ(help_->GetPage(), 0);
    // Ten turns forward and ten back; the tap on the disabled arrow adds nothing.
    EXPECT_EQ(ClickCount(), 20);
}

TEST_F(HelpPopupTest, NinthTurnSwitchesToTheBombExplanations) {
    OpenHelp();
    // Eight turns from page 0 end on page 8, the last illustrated one, so the next tap crosses to
    // the other kind of page and the one after it crosses back.
    for (int i = 0; i < 8; ++i) TapNext();
    ExpectIllustratedPage(8);
    TapNext();
    ExpectBlockPage(9, kBombPictures);
    TapPrevious();
    ExpectIllustratedPage(8);
}

TEST_F(HelpPopupTest, CloseButtonAndBackKeyCloseOnceWithAClick) {
    OpenHelp();
    TapClose();
    EXPECT_EQ(closes_, 1);
    EXPECT_EQ(ClickCount(), 1);
    EXPECT_EQ(RunningScene()->getChildrenCount(), 0u);

    OpenHelp();
    // Both presses come before any frame runs, so they meet the same open popup. Together they may
    // add only one close and one click to those of the close button.
    PressBackKey();
    PressBackKey();
    EXPECT_EQ(closes_, 1);  // the key only schedules the close
    RunFrames(1);
    EXPECT_EQ(closes_, 2);
    EXPECT_EQ(ClickCount(), 2);
    EXPECT_EQ(RunningScene()->getChildrenCount(), 0u);
}

TEST_F(HelpPopupTest, HidesTheMidAdvertisementWhileOpen) {
    OpenHelp();
    EXPECT_EQ(Host().Count(kRequestHideMidAd), 1);
    EXPECT_EQ(Host().Count(kRequestShowMidAd), 0);
    TapClose();
    EXPECT_EQ(Host().Count(kRequestShowMidAd), 1);
    // Showing the advertisement again must also be the last thing sent, or a later request could
    // undo it.
    EXPECT_EQ(Host().SentIds().back(), kRequestShowMidAd);
}

TEST_F(HelpPopupTest, ScreenshotsOfAnIllustratedAndAnExplanationPage) {
    // White behind the popup gives the dimmed area a known colour to compare with. It has to be
    // added before the popup so that it lies underneath.
    RunningScene()->addChild(engine::LayerColor::create(engine::Color4B(255, 255, 255, 255)).get());
    OpenHelp();
    engine::Image shot = Screenshot("help_popup_page01.png");
    EXPECT_TRUE(CloseTo(PixelAt(shot, 360.f, 60.f), kDimmedWhite));    // below the board
    EXPECT_FALSE(CloseTo(PixelAt(shot, 360.f, 700.f), kDimmedWhite));  // the picture

    // Nine turns reach page index 9, which the picture's name counts as page 10. That picture is
    // only taken, while the next one is also checked.
    for (int i = 0; i < 9; ++i) TapNext();
    Screenshot("help_popup_page10.png");
    TapNext();
    shot = Screenshot("help_popup_page11.png");
    EXPECT_TRUE(CloseTo(PixelAt(shot, 360.f, 1200.f), kDimmedWhite));  // above the board
}

}  // namespace
