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
    using ConsentAppliesPredicate = std::function<bool()>;
    // Builds the consent popup over the menu; it reports through the callback when it closes.
    using ConsentPopupFactory = std::function<engine::RefPtr<engine::Node>(Callback onClose)>;

    static constexpr const char* kReviewPackage = "com.vantorel.ricobolt4";

    // The consent manager tells whether consent rules apply to this device (none: they do not)
    // and builds its popup (none: the consent button does nothing).
    static void SetConsentApplies(ConsentAppliesPredicate predicate);
    static void SetConsentPopupFactory(ConsentPopupFactory factory);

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

    // Whether the consent row is on the panel.
    bool HasConsentButton() const { return consentButton != nullptr; }

private:
    GameOptionPopup() : SlideMenuPopup(Edge::Right) {}

    void OnSetNodes(Callback closeCallback);
    void AddColumn();
    void AddRewardButton(const engine::Vec2& position);
    void OpenConsentPopup();

    engine::Button* soundButton = nullptr;
    engine::Label* uuidLabel = nullptr;
    engine::Button* secondSocialButton = nullptr;  // "slide_connect2.webp"
    engine::Button* firstSocialButton = nullptr;   // "slide_connect.webp"
    engine::Label* versionLabel = nullptr;
    engine::Button* consentButton = nullptr;
};
