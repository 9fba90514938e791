#include "menus/MessagePopup.h"

#include "common/LocalisedFrameName.h"
#include "common/PopupParts.h"
#include "engine/base/Log.h"

namespace {
const engine::Vec2 kNoButtonPosition(180.f, 106.f);
const engine::Vec2 kYesButtonPosition(490.f, 106.f);
// Midway between the other two: (180 + 490) / 2 = 335.
const engine::Vec2 kOkButtonPosition(335.f, 106.f);

// A value such as 7 becomes OK, so the dialog still has a button to answer with.
MessagePopupBtnType KnownButtonType(MessagePopupBtnType type) {
    if (type == MESSAGE_BTN_YES_NO || type == MESSAGE_BTN_OK) return type;
    engine::Log::debug("MessagePopup", "unknown button type %d, showing the OK button", static_cast<int>(type));
    return MESSAGE_BTN_OK;
}
}  // namespace

engine::RefPtr<MessagePopup> MessagePopup::CreateLayer(const std::string& text, MessagePopupBtnType type,
                                                       Callback yesCallback, Callback noCallback) {
    engine::RefPtr<MessagePopup> popup(new MessagePopup());
    popup->messageText = text;
    popup->buttonType = KnownButtonType(type);
    popup->yesCallback = std::move(yesCallback);
    popup->noCallback = std::move(noCallback);
    // Must run before OnRefresh, which uses the button pointers set here without a check.
    popup->OnSetNodes();
    popup->OnRefresh();
    return popup;
}

void MessagePopup::OnSetNodes() {
    BuildDialogLook();
    noButton = AddPanelButton(WordedFrameName("common_exit_bt_no2"), kNoButtonPosition, [this] { OnClick_No(); });
    yesButton = AddPanelButton(WordedFrameName("common_exit_bt_yes2"), kYesButtonPosition, [this] { OnClick_Yes(); });
    okButton = AddPanelButton(WordedFrameName("everyday_bt_ok2"), kOkButtonPosition, [this] { OnClick_Yes(); });
    popup_parts::ListenForBackKey(this, [this] { OnBackKey(); });
}

void MessagePopup::OnRefresh() {
    const bool twoButtons = buttonType == MESSAGE_BTN_YES_NO;
    noButton->setVisible(twoButtons);
    yesButton->setVisible(twoButtons);
    okButton->setVisible(!twoButtons);
    SetDialogText(messageText);
}

void MessagePopup::OnClick_Yes() { Answer(yesCallback); }

void MessagePopup::OnClick_No() { Answer(noCallback); }

void MessagePopup::OnBackKey() {
    if (buttonType == MESSAGE_BTN_OK) OnClick_Yes();
    else OnClick_No();
}
