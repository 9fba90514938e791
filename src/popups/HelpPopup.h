#pragma once
// The how-to-play book opened from the pause popup: nine illustrated pages (a picture with a
// paragraph) and two pages that explain four special blocks each. Arrows turn the pages, the
// close button and the back key return to the opener. While the book is open the host's
// mid-size advertisement panel is hidden.

#include <array>

#include "common/InGamePopup.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"

class HelpPopup : public InGamePopup {
public:
    static constexpr int kBlocksPerPage = 4;

    // Not yet attached: the opener adds it as its own child. Opens on the first page.
    static engine::RefPtr<HelpPopup> CreateLayer(Callback onClose);

    // Shows the current page.
    void OnRefresh();
    // Turns one page forward or backward; does nothing past the first or the last page.
    void OnClick_Page(engine::Ref* button, bool forward);
    void OnClick_Exit();

    int GetPage() const { return page; }

private:
    HelpPopup();
    ~HelpPopup() override;

    void OnSetNodes();
    void BuildPageGroup(engine::Node* board);
    void BuildBlockGroup(engine::Node* board);
    void BuildButtons(engine::Node* board);
    void ShowIllustratedPage();
    void ShowBlockPage();

    Callback onClose;
    engine::Sprite* pagePicture = nullptr;
    engine::Label* pageText = nullptr;
    std::array<engine::Sprite*, kBlocksPerPage> blockPictures{};
    std::array<engine::Label*, kBlocksPerPage> blockTexts{};
    engine::Label* pageCounter = nullptr;
    engine::MenuItemSprite* previousButton = nullptr;
    engine::MenuItemSprite* nextButton = nullptr;
    int lastPage = 10;
    int page = 0;

    engine::Node* pageGroup_ = nullptr;
    engine::Node* blockGroup_ = nullptr;
};
