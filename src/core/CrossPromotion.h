#pragma once
// The seam through which the start-up route and the main menu reach the cross-promotion screens:
// the promotion manager's answers, unless a test installs its own. While the promotion is not
// ready the intro goes to the main menu, the more-games buttons ask the host for its catalogue
// and no popup opens.

#include <functional>

#include "engine/base/Ref.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

class CrossPromotion {
public:
    using CloseCallback = std::function<void()>;
    struct Hooks {
        // Whether the cross-promotion scene may be shown now.
        std::function<bool()> isMoreViewOk;
        std::function<engine::RefPtr<engine::Scene>()> createMoreScene;
        // The popup over the main menu, or null when it has nothing to show.
        std::function<engine::RefPtr<engine::Node>(CloseCallback)> createCrossPopup;
    };

    // Replaces the answers (empty hooks mean "not ready"); Uninstall goes back to the promotion
    // manager's.
    static void Install(Hooks hooks);
    static void Uninstall();

    static bool IsMoreViewOk();
    // Null when no scene is plugged in.
    static engine::RefPtr<engine::Scene> CreateMoreScene();
    static engine::RefPtr<engine::Node> CreateCrossPopup(CloseCallback onClose);
};
