#pragma once
// The main menu's exit question with three buttons: no, more games, yes. The back key answers
// like no.

#include "menus/DialogPopup.h"

class ExitGamePopup : public DialogPopup {
public:
    // Not yet attached: the caller adds it to a scene and pauses what lies below it.
    static engine::RefPtr<ExitGamePopup> CreateLayer(Callback yesCallback, Callback noCallback, Callback moreCallback);

    void OnRefresh();
    void OnClick_Yes();
    void OnClick_No();
    void OnClick_MoreGames();

private:
    ExitGamePopup() = default;

    void OnSetNodes();

    Callback yesCallback;
    Callback noCallback;
    Callback moreCallback;
};
