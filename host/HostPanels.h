#pragma once
// The look shared by the desktop host's placeholder panels: flat coloured boxes with centred
// system-font text, placed on the director's overlay in a fixed stacking order.

#include <functional>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Scene.h"

namespace engine {
class Label;
}

namespace host_panels {

// Stacking order on the overlay: toasts above everything the host shows.
enum OverlayZ : int {
    kBannerZ = 10,
    kMidAdZ = 20,
    kListZ = 30,
    kFullAdZ = 40,
    kRewardAdZ = 50,
    kToastZ = 60,
};

// A box of `size` whose centre is at `center` (overlay coordinates = design coordinates).
engine::RefPtr<engine::LayerColor> MakePanel(const engine::Size& size, const engine::Color4B& fill,
                                             const engine::Vec2& center);

// A centred text line on `parent`, wrapped at `maxWidth` (0 = no wrapping). Owned by `parent`.
engine::Label* AddText(engine::Node* parent, const std::string& text, float fontSize, const engine::Vec2& position,
             const engine::Color4B& color = engine::Color4B::WHITE, float maxWidth = 0.f);

// Adds `panel` to the overlay at its z-order.
void ShowOnOverlay(engine::Node* panel, int z);

// Makes `panel` take every touch that begins anywhere, so the game below gets none; `onTap`
// (may be empty) runs when such a touch ends.
void SwallowTouches(engine::Node* panel, std::function<void()> onTap);
// A button: `onTap` runs for a touch that begins and ends on `node`; other touches pass it by.
void OnTapInside(engine::Node* node, std::function<void()> onTap);

}  // namespace host_panels
