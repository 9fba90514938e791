#pragma once
// What the play scene's pause froze, changed only through its named changes.

#include <set>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

// What OnPause froze, so that OnResume resumes exactly that. The scene itself and the nodes
// above it are held without a reference: holding them would keep a scene torn down while
// paused alive for ever. They outlive every other node of the scene, so the plain pointers
// stay valid while the scene can resume.
class GamePauseState {
public:
    const std::vector<engine::RefPtr<engine::Node>>& PausedActionTargets() const { return pausedActionTargets_; }
    const std::vector<engine::Node*>& PausedOwnActionTargets() const { return pausedOwnActionTargets_; }
    const std::set<void*>& PausedSchedulerTargets() const { return pausedSchedulerTargets_; }
    // OnPause froze something that OnResume has not resumed yet.
    bool Holds() const {
        return !pausedActionTargets_.empty() || !pausedOwnActionTargets_.empty() || !pausedSchedulerTargets_.empty();
    }

    void HoldActions(engine::RefPtr<engine::Node> target) { pausedActionTargets_.push_back(std::move(target)); }
    // The scene or a node above it: held without a reference.
    void HoldOwnActions(engine::Node* target) { pausedOwnActionTargets_.push_back(target); }
    // A second pause before a resume keeps what both froze.
    void HoldSchedulerTargets(std::set<void*> targets) { pausedSchedulerTargets_.merge(targets); }
    // OnResume resumed everything held.
    void Release() {
        pausedActionTargets_.clear();
        pausedOwnActionTargets_.clear();
        pausedSchedulerTargets_.clear();
    }

private:
    std::vector<engine::RefPtr<engine::Node>> pausedActionTargets_;
    std::vector<engine::Node*> pausedOwnActionTargets_;
    std::set<void*> pausedSchedulerTargets_;
};
