#pragma once
// The game-services menu that slides in from the left over the main menu: versus play,
// achievements, leaderboards, and signing in or out. It follows the host's sign-in state and
// redraws itself at once when the host reports a change (message 'p').

#include "menus/SlideMenuPopup.h"

class GameCenterPopup : public SlideMenuPopup {
public:
    // Slides in at once; not yet attached: the caller adds it and pauses what lies below.
    static engine::RefPtr<GameCenterPopup> CreateLayer(Callback closeCallback);
    ~GameCenterPopup() override;

    void Refresh();
    void OnReceiveMessage(signed char* message);
    void OnClick_Multiplayer();
    void OnClick_Achieve();
    void OnClick_Leaderboard();
    void OnClick_SignIn();
    void OnClick_SignOut();

    engine::Button* GetSignInButton() const { return signInButton; }
    engine::Button* GetSignOutButton() const { return signOutButton; }

private:
    GameCenterPopup();

    void OnSetNodes(Callback closeCallback);

    engine::Button* signInButton = nullptr;
    engine::Button* signOutButton = nullptr;
    engine::Button* multiButton = nullptr;
    engine::Button* achieveButton = nullptr;
    engine::Button* leaderButton = nullptr;
};
