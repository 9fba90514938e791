// The main menu's rewarded advertisement played through the desktop host, with real touches:
// the grant is announced once, the counter moves when the player takes it, and the button
// lights again once the host has loaded a new advertisement.

#include <gtest/gtest.h>

#include <memory>

#include "DesktopHost.h"
#include "MainMenuTestSupport.h"
#include "menus/RewardPopup.h"

namespace {

class MainMenuRewardAdTest : public game_testing::MainMenuFixture {
protected:
    static constexpr int kPatienceFrames = 60 * 30;  // far beyond the advertisement and its reload

    void SetUp() override {
        MainMenuFixture::SetUp();
        DesktopHostOptions options;
        options.language = "en";
        host_ = std::make_unique<DesktopHost>(options);
        host_->Start();
        RunFrames(1);  // the host reports its first advertisement loaded
        OpenMenu();
    }
    void TearDown() override {
        host_.reset();
        MainMenuFixture::TearDown();
    }

    engine::Button* AdButton() const { return Menu()->GetRewardAdButton(); }
    engine::Vec2 AdButtonPoint() const { return AdButton()->convertToWorldSpace(AdButton()->getAnchorPointInPoints()); }
    static engine::Vec2 RewardOkPoint() {
        const engine::Size board = FrameSize("common_popup.webp");
        return {360.f - board.width / 2.f + 336.f, 591.f - board.height / 2.f + 100.f};
    }
    bool ShowsRubies(int rubies) const {
        const std::vector<std::string> texts = VisibleTexts(Menu());
        return std::find(texts.begin(), texts.end(), std::to_string(rubies)) != texts.end();
    }

    // Runs frames until `done` holds (at most kPatienceFrames), counting reward popups that open.
    template <typename Condition>
    bool RunUntil(const Condition& done) {
        for (int frame = 0; frame < kPatienceFrames; ++frame) {
            if (done()) return true;
            RunFrames(1);
            const bool open = FrontPopup<RewardPopup>() != nullptr;
            announcements_ += open && !announcing_;
            announcing_ = open;
        }
        return done();
    }

    std::unique_ptr<DesktopHost> host_;
    int announcements_ = 0;
    bool announcing_ = false;
};

TEST_F(MainMenuRewardAdTest, AWatchedAdvertisementIsAnnouncedOnceAndTheNextOneLightsTheButton) {
    MainManager* main = MainManager::GetInstance();
    ASSERT_TRUE(AdButton()->isEnabled());
    const int before = main->GetGold();
    const int after = before + MetaInfo::GetInstance()->rewardAdRubies;

    Tap(AdButtonPoint());
    EXPECT_TRUE(host_->RewardAd().IsPlaying());
    EXPECT_FALSE(AdButton()->isEnabled());

    ASSERT_TRUE(RunUntil([this] { return FrontPopup<RewardPopup>() != nullptr; }));
    EXPECT_EQ(main->GetGold(), after);
    EXPECT_TRUE(ShowsRubies(before)) << "the counter waits for the player to take the rubies";
    EXPECT_FALSE(AdButton()->isEnabled()) << "no new advertisement loaded yet";

    // The host loads a new advertisement while the announcement is still open.
    ASSERT_TRUE(RunUntil([this] { return AdButton()->isEnabled(); }));
    EXPECT_TRUE(host_->RewardAd().IsLoaded());
    EXPECT_TRUE(ShowsRubies(before));

    // The advertisement's screen covers the menu until the player closes it.
    ASSERT_NE(host_->RewardAd().CloseButton(), nullptr);
    Tap(host_->RewardAd().CloseButton()->getPosition());
    EXPECT_FALSE(host_->RewardAd().IsPlaying());
    Tap(RewardOkPoint());
    EXPECT_EQ(FrontPopup<RewardPopup>(), nullptr);
    EXPECT_TRUE(ShowsRubies(after));
    EXPECT_TRUE(AdButton()->isEnabled());
    RunUntil([] { return false; });  // nothing else announces the same grant
    EXPECT_EQ(announcements_, 1);
    EXPECT_TRUE(ShowsRubies(after));

    Tap(AdButtonPoint());  // and the new advertisement plays
    EXPECT_TRUE(host_->RewardAd().IsPlaying());
}

}  // namespace
