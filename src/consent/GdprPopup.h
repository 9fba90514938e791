#pragma once
// The consent dialog in three modes: the first consent at start-up (agree or leave the game),
// the review from the options menu (agree, or disagree and see the notice) and the notice shown
// before consent is withdrawn (yes withdraws and ends the game, no keeps the consent). "Learn
// more" opens the consent information page in every mode.

#include "common/InGamePopup.h"

enum GdprPopupBtnType {
    GDPR_BTN_FIRST = 0,
    GDPR_BTN_OPTION = 1,
    GDPR_BTN_NOTICE = 2,
};

class GdprPopup : public InGamePopup {
public:
    static constexpr float kWithdrawEndSeconds = 0.3f;

    // Not yet attached: the caller adds it to a scene. The close callback runs when the popup
    // closes with the consent given or kept.
    static engine::RefPtr<GdprPopup> CreateLayer(GdprPopupBtnType type, Callback closeCallback);

    GdprPopupBtnType GetMode() const { return mode; }

    // Shows the title and buttons of the current mode.
    void OnRefresh();
    void OnClick_Yes();
    void OnClick_No();
    // The close button and the back key: the choice runs as a one-shot call on the popup.
    void OnClick_Cancle();
    void OnClick_LearnMore();

private:
    GdprPopup() = default;

    void OnSetNodes();
    engine::Node* AddBoardPicture(engine::Node* parent, const std::string& frameName, float x, float y);
    engine::Node* AddButton(const std::string& frameName, float x, float y, void (GdprPopup::*handler)());
    void WithdrawAndEnd();

    GdprPopupBtnType mode = GDPR_BTN_FIRST;
    Callback closeCallback;
    bool ending_ = false;  // an answer is ending the application: later taps and keys do nothing

    engine::Node* board_ = nullptr;
    engine::Node* buttonMenu_ = nullptr;
    engine::Node* consentTitle_ = nullptr;
    engine::Node* noticeTitle_ = nullptr;
    engine::Node* closeButton_ = nullptr;
    engine::Node* agreeFirstButton_ = nullptr;
    engine::Node* agreeOptionButton_ = nullptr;
    engine::Node* disagreeButton_ = nullptr;
    engine::Node* yesButton_ = nullptr;
    engine::Node* noButton_ = nullptr;
};
