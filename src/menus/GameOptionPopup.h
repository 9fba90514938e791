#pragma once
// The options menu that slides in from the right over the main menu: sound on/off, one of two
// social pages, the reward page with the device identifier, store review, help, share and, where
// consent rules apply to the device, a button that reopens the consent popup. The application
// version stands at its foot.

#include <functional>

#include "engine/text/Label.h"
#include "menus/SlideMenuPopup.h"

class GameOptionPopup : public SlideMenuPopup {
public:
    static constexpr const char* kReviewPackage = "com.vantorel.ricobolt4";

    // Slides in at once; not yet attached: the caller adds it and pauses what lies below.
    static engine::RefPtr<GameOptionPopup> CreateLayer(Callback closeCallback);

    void Refresh();
    void OnClick_Sound_Eff();
    void OnClick_Connect();
    void OnClick_Reward();
    void OnClick_Review();
    void OnClick_Help();
    void OnClick_Share();
    void OnClick_GDPR();

    // Whether the consent row is on the panel: only while the consent rules apply to this player.
    bool HasConsentButton() const { return consentButton != nullptr; }

private:
    GameOptionPopup() : SlideMenuPopup(Edge::Right) {}

    void OnSetNodes(Callback closeCallback);
    void AddColumn();
    void AddRewardButton(const engine::Vec2& position);

    engine::Button* soundButton = nullptr;
    engine::Label* uuidLabel = nullptr;
    engine::Button* secondSocialButton = nullptr;  // "slide_connect2.webp"
    engine::Button* firstSocialButton = nullptr;   // "slide_connect.webp"
    engine::Label* versionLabel = nullptr;
    engine::Button* consentButton = nullptr;
};
