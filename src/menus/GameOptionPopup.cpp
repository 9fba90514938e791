/*
 * Builds the options side menu and turns its taps into setting changes or requests to the host.
 * CreateLayer has OnSetNodes lay out the frame, the button column and the version label, then
 * Refresh fills in what depends on MainManager: the identifier, the sound picture, the version and
 * the social button. Refresh uses the button and label pointers unchecked, so the column and
 * version label must exist before it runs.
 */
#include "menus/GameOptionPopup.h"

#include "bridge/NetworkManager.h"
#include "common/LocalisedFrameName.h"
#include "consent/ConsentReview.h"
#include "core/MainManager.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/Log.h"
#include "menus/PopupStack.h"

namespace {

const engine::Vec2 kPanelPosition(474.f, 564.f);
constexpr float kColumnX = 247.f;
constexpr float kColumnTop = 930.f;
constexpr float kRowStep = 132.f;

// Rows count downwards from 0: row 0 lies at y = 930, row 1 at 798, and row 6 at 930 - 132 * 6 =
// 138.
engine::Vec2 ColumnRow(int row) { return {kColumnX, kColumnTop - kRowStep * row}; }

NetworkManager* Bridge() { return NetworkManager::GetInstance(); }

}  // namespace

engine::RefPtr<GameOptionPopup> GameOptionPopup::CreateLayer(Callback closeCallback) {
    engine::RefPtr<GameOptionPopup> popup(new GameOptionPopup());
    popup->OnSetNodes(std::move(closeCallback));
    popup->Refresh();
    return popup;
}

void GameOptionPopup::OnSetNodes(Callback closeCallback) {
    engine::Sprite* panel = BuildSlideFrame(kPanelPosition, true, std::move(closeCallback));
    AddPanelButton("menu_option.webp", {448.f, 1070.f}, [this] { OnClick_Exit(); });
    AddColumn();
    auto version = engine::Label::createWithSystemFont("", "", 30.f);
    version->setPosition(245.f, 30.f);
    panel->addChild(version.get());
    versionLabel = version.get();
}

void GameOptionPopup::AddColumn() {
    soundButton = AddPanelButton(LocalisedFrameName("slide_soundon"), ColumnRow(0), [this] { OnClick_Sound_Eff(); });
    // Both social buttons share row 1 and the same handler; Refresh leaves one of them visible, so
    // neither needs a row of its own.
    secondSocialButton = AddPanelButton(WordedFrameName("slide_connect2"), ColumnRow(1), [this] { OnClick_Connect(); });
    firstSocialButton = AddPanelButton(WordedFrameName("slide_connect"), ColumnRow(1), [this] { OnClick_Connect(); });
    AddRewardButton(ColumnRow(2));
    AddPanelButton(LocalisedFrameName("slide_review"), ColumnRow(3), [this] { OnClick_Review(); });
    AddPanelButton(LocalisedFrameName("slide_help"), ColumnRow(4), [this] { OnClick_Help(); });
    AddPanelButton(LocalisedFrameName("slide_share"), ColumnRow(5), [this] { OnClick_Share(); });
    // Availability is checked once, while the column is built. Without it consentButton stays
    // null, which is what HasConsentButton reports, and row 6 remains empty.
    if (ConsentReviewAvailable())
        consentButton = AddPanelButton(WordedFrameName("bt_option_gdpr"), ColumnRow(6), [this] { OnClick_GDPR(); });
}

void GameOptionPopup::AddRewardButton(const engine::Vec2& position) {
    engine::Button* reward = AddPanelButton(LocalisedFrameName("slide_reward"), position, [this] { OnClick_Reward(); });
    reward->setCascadeOpacityEnabled(true);
    auto label = engine::Label::createWithTTF("", "fonts/arial.ttf", 24.f);
    // Anchored at its left middle, the identifier grows to the right from x = 174 whatever its
    // length.
    label->setAnchorPoint({0.f, 0.5f});
    label->setTextColor({0, 0, 0, 255});
    label->setPosition(174.f, 22.f);
    reward->addChild(label.get());
    uuidLabel = label.get();
}

void GameOptionPopup::Refresh() {
    MainManager* main = MainManager::GetInstance();
    uuidLabel->setString(main->uuid);
    const std::string sound = LocalisedFrameName(main->GetSound_Eff() ? "slide_soundon" : "slide_soundoff");
    soundButton->loadTextures(sound, "", "");
    versionLabel->setString("Ver " + main->appVersion);
    // A stored value of 1 shows the first button; any other value shows the second.
    const bool firstPage = main->GetSocialMedia(1) == 1;
    secondSocialButton->setVisible(!firstPage);
    firstSocialButton->setVisible(firstPage);
}

// The click comes after the switch, so it is heard only when sound was turned on.
void GameOptionPopup::OnClick_Sound_Eff() {
    MainManager* main = MainManager::GetInstance();
    main->SetSound_Eff(!main->GetSound_Eff());
    PlayClick();
    Refresh();
}

void GameOptionPopup::OnClick_Connect() {
    ClickSendAndClose([] {
        // The stored choice is read when this lambda runs, not when the button was built.
        if (MainManager::GetInstance()->GetSocialMedia(1) != 0)
            Bridge()->SendFacebook();
        else
            Bridge()->SendYoutube();
    });
}

void GameOptionPopup::OnClick_Reward() {
    PlayClick();
    Bridge()->SendReward();
}

void GameOptionPopup::OnClick_Review() {
    ClickSendAndClose([] { Bridge()->SendReview(kReviewPackage); });
}

void GameOptionPopup::OnClick_Help() {
    ClickSendAndClose([] { Bridge()->SendHelp(); });
}

void GameOptionPopup::OnClick_Share() {
    ClickSendAndClose([] { Bridge()->SendShare(); });
}

// The consent popup opens in the next frame, over everything else; its close uncovers this menu.
void GameOptionPopup::OnClick_GDPR() {
    PlayClick();
    // Refresh updates labels and pictures but does not add or remove the consent row.
    OpenConsentReview(this, [this] { Refresh(); });
}
