#pragma once
// The offer shown when the blocks reach the bottom line: pay the given price in rubies to clear
// the danger and play on, or give up. The popup charges nothing itself; it shows the price, the
// player's rubies and a countdown, and reports the choice. When the countdown runs out it gives
// up on the player's behalf.

#include "common/InGamePopup.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/text/Label.h"

class ContinuePopup : public InGamePopup {
public:
    // Not yet attached: the play scene adds it to its parent scene.
    static engine::RefPtr<ContinuePopup> CreateLayer(int price, Callback onContinue, Callback onGiveUp);

    // Shows the price and the rubies and starts the countdown afresh.
    void OnRefresh();

    void OnClick_Yes();
    void OnClick_No();

    // The continue button, for a finger that wants to press it (the autoplay bot).
    const engine::Node* GetContinueButton() const { return continueButton; }

private:
    ContinuePopup() = default;

    void OnSetNodes();
    void AddRubyCounter(engine::Node* board);
    void AddCountdown(engine::Node* board);
    void AddButtons(engine::Node* board);

    Callback onContinue;
    Callback onGiveUp;
    int price = 0;
    engine::Label* rubyLabel = nullptr;
    engine::Label* priceLabel = nullptr;
    engine::ProgressTimer* countdownGauge = nullptr;
    engine::Node* continueButton = nullptr;
};
