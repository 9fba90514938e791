#pragma once
// Announces rubies the host granted: a ruby picture with "x <amount>" and an OK button. The
// rubies are already added when it opens; OK only reports back and closes.

#include <functional>

#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

class RewardPopup : public engine::Layer {
public:
    using Callback = std::function<void()>;

    // Not yet attached: the opener adds it to its scene.
    static engine::RefPtr<RewardPopup> CreateLayer(int amount, Callback onOk);

    void OnRefresh();
    void OnClick_Ok();

private:
    RewardPopup() = default;

    void OnSetNodes();
    void AddPictures(engine::Node* board);
    void AddOkButton(engine::Node* board);

    Callback onOk;
    int amount = 0;
    engine::Node* rootNode = nullptr;
    engine::Label* amountLabel = nullptr;
    bool closed_ = false;
};
