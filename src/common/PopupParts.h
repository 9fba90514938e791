#pragma once
// Pieces every popup of the game is built from: the safe-area scale, the dimming layer, buttons
// drawn from one sprite frame (pressed picture tinted grey), the back key turned into a one-shot
// call on the popup, and the modal guard that keeps touches from reaching what lies below.

#include <functional>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"

namespace popup_parts {

// Opacity of the black layer laid under a popup's board.
constexpr int kDimOpacity = 204;
// Text on the light boards and panels of the popups: white would vanish there.
constexpr engine::Color4B kPanelTextColor{46, 40, 78, 255};

// Scales the popup by the game state manager's safe-area scale, x and y separately.
void ApplySafeAreaScale(engine::Node* popup);

// A black layer of kDimOpacity over the visible size.
engine::RefPtr<engine::LayerColor> CreateDimLayer();

struct ButtonLook {
    bool mirrored = false;          // every picture flipped horizontally
    bool greyWhenDisabled = false;  // a disabled picture: the frame tinted grey
};

// A menu item showing `frameName`; pressed it shows the same frame tinted grey. The item has
// the frame's size as its touch box.
engine::RefPtr<engine::MenuItemSprite> CreateFrameButton(const std::string& frameName,
                                                         std::function<void()> onClick, ButtonLook look = {});

// When the back key is released, `handler` runs once as a call action on `popup` (during the
// next frame). The key goes no further back than the popup, so the screen below does not answer
// it too.
void ListenForBackKey(engine::Node* popup, std::function<void()> handler);

// Shows `text` in a label with a fixed box at `fontSize`, or at the largest smaller size (down to
// a floor) whose wrapped lines stay within `maxHeight`, so a long text never spills out of its
// panel.
void SetFittedText(engine::Label* label, const std::string& text, float fontSize, float maxHeight);

// Claims every touch that no piece of the popup took, so a modal popup never lets a touch fall
// through to the screen below.
void SwallowTouchesBelow(engine::Node* popup);

}  // namespace popup_parts
