/*
 * Builds the exit question as a dialog with three buttons, each handing its own stored callback to
 * the shared Answer. CreateLayer stores the callbacks, builds the nodes, then sets the text.
 */
#include "menus/ExitGamePopup.h"

#include "common/LocalisedFrameName.h"
#include "common/PopupParts.h"
#include "core/TextManager.h"

namespace {
const engine::Vec2 kNoButtonPosition(132.f, 90.f);
const engine::Vec2 kMoreButtonPosition(338.f, 90.f);
const engine::Vec2 kYesButtonPosition(539.f, 90.f);
}  // namespace

engine::RefPtr<ExitGamePopup> ExitGamePopup::CreateLayer(Callback yesCallback, Callback noCallback,
                                                         Callback moreCallback) {
    engine::RefPtr<ExitGamePopup> popup(new ExitGamePopup());
    popup->yesCallback = std::move(yesCallback);
    popup->noCallback = std::move(noCallback);
    popup->moreCallback = std::move(moreCallback);
    popup->OnSetNodes();
    // Comes after OnSetNodes, which creates the text label this fills.
    popup->OnRefresh();
    return popup;
}

void ExitGamePopup::OnSetNodes() {
    // Must come first: the buttons below are placed on the panel it builds.
    BuildDialogLook();
    AddPanelButton(WordedFrameName("common_exit_bt_no"), kNoButtonPosition, [this] { OnClick_No(); });
    AddPanelButton(WordedFrameName("common_exit_bt_more"), kMoreButtonPosition, [this] { OnClick_MoreGames(); });
    AddPanelButton(WordedFrameName("common_exit_bt_yes"), kYesButtonPosition, [this] { OnClick_Yes(); });
    // The back key answers No, through the same path as the button, so it does nothing once the
    // dialog has been answered.
    popup_parts::ListenForBackKey(this, [this] { OnClick_No(); });
}

void ExitGamePopup::OnRefresh() { SetDialogText(TextManager::GetInstance()->GetText(TEXT_EXIT_QUESTION)); }

void ExitGamePopup::OnClick_Yes() { Answer(yesCallback); }

void ExitGamePopup::OnClick_No() { Answer(noCallback); }

void ExitGamePopup::OnClick_MoreGames() { Answer(moreCallback); }
