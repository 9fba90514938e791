#pragma once
// The look and behaviour the message dialog and the exit dialog share: a dimmed screen, a
// stretched panel with a centred text and buttons below it. Each button plays the click, reports
// through its callback and removes the dialog. While a dialog exists the host shows its
// mid-size advertisement panel above it.

#include <functional>
#include <string>

#include "common/InGamePopup.h"
#include "engine/base/Geometry.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"

class DialogPopup : public InGamePopup {
protected:
    DialogPopup();
    ~DialogPopup() override;

    // Scales the dialog, builds the root node with the dim layer, the panel and its empty text.
    void BuildDialogLook();
    // A button on the panel at `position` (panel space) that runs `handler` when tapped.
    engine::MenuItemSprite* AddPanelButton(const std::string& frameName, const engine::Vec2& position,
                                           std::function<void()> handler);
    // Shows `text` in the panel, smaller only when it would not fit the text area.
    void SetDialogText(const std::string& text);
    // A button handler's work: the click, then `callback`, then the dialog leaves its parent.
    // Only the first answer of a dialog counts; later taps and keys do nothing.
    void Answer(const Callback& callback);

private:
    engine::Label* textWidget = nullptr;
    engine::Node* panel_ = nullptr;
    engine::Menu* buttonMenu_ = nullptr;
};
