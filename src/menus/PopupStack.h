#pragma once
// The stack of popups over a screen's scene: the scene's first child is the screen's layer, the
// later ones are popups, the front-most last. A popup that opens over other popups blocks them
// all; when it closes it uncovers the one just below it.

namespace engine {
class Node;
}

namespace popup_stack {

// Pauses the listeners (with descendants) of every child of `scene` but the first.
void PauseAllButFirstChild(engine::Node* scene);
// Resumes the listeners (with descendants) of the child just below the front-most one.
void ResumeSecondToLastChild(engine::Node* scene);

}  // namespace popup_stack
