#pragma once
// A modal dialog with a given text and either two buttons (no, yes) or one OK button, reporting
// the choice through its two callbacks. The back key answers like no, or like OK.

#include <string>

#include "menus/DialogPopup.h"

enum MessagePopupBtnType {
    MESSAGE_BTN_YES_NO = 0,
    MESSAGE_BTN_OK = 1,
};

class MessagePopup : public DialogPopup {
public:
    // Not yet attached: the caller adds it to a scene and pauses what lies below it. The OK
    // button reports through yesCallback.
    static engine::RefPtr<MessagePopup> CreateLayer(const std::string& text, MessagePopupBtnType type,
                                                    Callback yesCallback, Callback noCallback);

    void OnRefresh();
    void OnClick_Yes();
    void OnClick_No();

private:
    MessagePopup() = default;

    void OnSetNodes();
    void OnBackKey();

    Callback yesCallback;
    Callback noCallback;
    std::string messageText;
    MessagePopupBtnType buttonType = MESSAGE_BTN_YES_NO;
    engine::MenuItemSprite* noButton = nullptr;
    engine::MenuItemSprite* yesButton = nullptr;
    engine::MenuItemSprite* okButton = nullptr;
};
