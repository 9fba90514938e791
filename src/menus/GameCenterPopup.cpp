/*
 * Builds the game-services side menu and keeps its sign-in row in step with the host. CreateLayer
 * constructs the popup, lets OnSetNodes build the frame and buttons, then calls Refresh, which
 * relies on those buttons and gives three of them their pictures. Taps go out through the
 * NetworkManager bridge, and a sign-in change comes back as a host message that leads to Refresh
 * again.
 */
#include "menus/GameCenterPopup.h"

#include "bridge/HostMessage.h"
#include "bridge/NetworkManager.h"
#include "common/LocalisedFrameName.h"

namespace {

const engine::Vec2 kPanelPosition(245.f, 564.f);
constexpr float kColumnX = 247.f;

NetworkManager* Bridge() { return NetworkManager::GetInstance(); }

void ShowFrame(engine::Button* button, const std::string& frameName) { button->loadTextures(frameName, "", ""); }

}  // namespace

GameCenterPopup::GameCenterPopup() : SlideMenuPopup(Edge::Left) {
    // The popup's address is the key of this registration and is also captured by the lambda, so
    // the destructor has to remove the entry before the object is gone.
    Bridge()->PushRefreshCallback(this, [this](signed char* message) { OnReceiveMessage(message); });
}

GameCenterPopup::~GameCenterPopup() { Bridge()->PopRefreshCallback(this); }

engine::RefPtr<GameCenterPopup> GameCenterPopup::CreateLayer(Callback closeCallback) {
    engine::RefPtr<GameCenterPopup> popup(new GameCenterPopup());
    popup->OnSetNodes(std::move(closeCallback));
    popup->Refresh();
    return popup;
}

void GameCenterPopup::OnSetNodes(Callback closeCallback) {
    BuildSlideFrame(kPanelPosition, false, std::move(closeCallback));
    AddPanelButton("menu_google.webp", {52.f, 1070.f}, [this] { OnClick_Exit(); });
    multiButton = AddPanelButton("", {kColumnX, 900.f}, [this] { OnClick_Multiplayer(); });
    achieveButton = AddPanelButton("", {kColumnX, 770.f}, [this] { OnClick_Achieve(); });
    leaderButton = AddPanelButton("", {kColumnX, 640.f}, [this] { OnClick_Leaderboard(); });
    signInButton = AddPanelButton(LocalisedFrameName("slide_signin"), {kColumnX, 120.f}, [this] { OnClick_SignIn(); });
    signOutButton = AddPanelButton(LocalisedFrameName("slide_signout"), {kColumnX, 120.f}, [this] { OnClick_SignOut(); });
}

void GameCenterPopup::Refresh() {
    const bool signedIn = Bridge()->signedIn;
    // Both sign buttons stand at (247, 120), so these two calls must stay opposites: otherwise the
    // buttons would overlap or the row would be empty.
    signInButton->setVisible(!signedIn);
    signOutButton->setVisible(signedIn);
    ShowFrame(multiButton, LocalisedFrameName("slide_multi"));
    ShowFrame(achieveButton, LocalisedFrameName("slide_achieve"));
    ShowFrame(leaderButton, LocalisedFrameName("slide_leader"));
}

void GameCenterPopup::OnReceiveMessage(signed char* message) {
    if (message && HostMessage::KindOf(message) == HostMessageKind::SignInChanged) Refresh();
}

void GameCenterPopup::OnClick_Multiplayer() {
    ClickSendAndClose([] { Bridge()->SendMultiplay(); });
}

void GameCenterPopup::OnClick_Achieve() {
    ClickSendAndClose([] { Bridge()->SendAchivements(); });
}

void GameCenterPopup::OnClick_Leaderboard() {
    ClickSendAndClose([] { Bridge()->SendLeaderboards(); });
}

void GameCenterPopup::OnClick_SignIn() {
    // The menu stays open and its buttons do not change here; they swap when SignInChanged arrives
    // and Refresh reads the bridge's signedIn flag.
    PlayClick();
    Bridge()->SendSignIn();
}

void GameCenterPopup::OnClick_SignOut() {
    PlayClick();
    Bridge()->SendSignOut();
}
