#pragma once
// The options menu's consent button: shown only while the consent rules apply to this player,
// and reopening the consent popup in its review mode over the running scene.

#include <functional>

namespace engine {
class Node;
}

// Whether the options menu shows its consent button: the player agreed before, or is being
// asked in this run.
bool ConsentReviewAvailable();

// What the consent button does, as a one-shot call on `optionsMenu` (a child of the running
// scene): pauses the input of every child of the scene but its first, opens the consent popup
// in review mode on the scene and, when the popup closes with the consent kept, resumes the
// menu's input and calls `onClosed` (the menu's refresh).
void OpenConsentReview(engine::Node* optionsMenu, std::function<void()> onClosed);
