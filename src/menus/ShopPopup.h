#pragma once
// The ball-skin shop: the 25 skins two to a row in a scrolling list. Pressing a skin buys it
// when it is not owned yet and selects it; the rubies, the skins owned and the one in use live
// in the game state manager, which saves every purchase at once.

#include <functional>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"

class ShopPopup : public engine::Layer {
public:
    using Callback = std::function<void()>;

    // Children of every skin button, found by tag.
    static constexpr int kInUseMarkTag = 2;
    static constexpr int kOwnedMarkTag = 3;
    static constexpr int kBuyAnimationTag = 100;

    // Not yet attached: the opener adds it to its scene. `forBallSelect` tells whether the
    // opener is a ball-select button; the skin list looks the same either way.
    static engine::RefPtr<ShopPopup> CreateLayer(bool forBallSelect, Callback onClose);

    // Shows the rubies and which skins are owned and in use.
    void OnRefresh();
    // Buys skin `ball` when it is not owned yet, then selects it; too few rubies only toast.
    void OnClick_Ball(engine::Button* button, int ball);
    void OnClick_Close();

    // One button per skin, index = skin index.
    const std::vector<engine::Button*>& GetBallButtons() const { return ballButtons; }
    engine::ListView* GetSkinList() const { return skinList_; }

private:
    ShopPopup() = default;

    void OnSetNodes();
    void AddHeader(engine::Node* board);
    void AddSkinList(engine::Node* board);
    engine::RefPtr<engine::Node> CreateSkinRow(int firstBall, int ballCount);
    engine::RefPtr<engine::Button> CreateSkinButton(int ball);
    void GuardSkinsOutsideList(engine::Node* board);
    void AddCloseButton();
    static void PlayBuyAnimation(engine::Button* button);

    Callback onClose;
    engine::Node* rootNode = nullptr;
    engine::Label* rubyLabel = nullptr;
    engine::Node* ballPage = nullptr;
    std::vector<engine::Button*> ballButtons;

    engine::ListView* skinList_ = nullptr;
    bool closed_ = false;
};
