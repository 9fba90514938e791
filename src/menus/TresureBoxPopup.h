#pragma once
// Announces the play-time treasure box the opener has just granted. Its one button (and the
// back key) makes it vanish at once; it reports back and leaves a moment later.

#include <functional>

#include "engine/scene/Scene.h"

class TresureBoxPopup : public engine::Layer {
public:
    using Callback = std::function<void()>;

    // Not yet attached: the opener adds it to its scene.
    static engine::RefPtr<TresureBoxPopup> CreateLayer(Callback onClose);

    void OnClick_Get();

private:
    TresureBoxPopup() = default;

    void OnSetNodes();
    void Close();

    Callback onClose;
    engine::Node* rootNode = nullptr;
    bool closing_ = false;
};
