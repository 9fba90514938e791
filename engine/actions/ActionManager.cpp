#include "engine/actions/ActionManager.h"

#include <algorithm>
#include <unordered_map>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr const char* kTag = "ActionManager";

struct ActionEntry {
    RefPtr<Action> action;
    bool paused = false;
    // Removed entries stay in place until the manager is not iterating, so that indices held by
    // a running update() stay valid; they are never stepped again.
    bool removed = false;
};

struct TargetActions {
    RefPtr<Node> target;
    std::vector<ActionEntry> entries;
    size_t liveCount = 0;  // entries not removed
};

}  // namespace

struct ActionManager::Impl {
    std::vector<std::unique_ptr<TargetActions>> targets;  // in the order they first got actions
    std::unordered_map<const Node*, TargetActions*> byNode;
    bool updating = false;
    bool hasRemovedEntries = false;

    TargetActions* find(const Node* node) const {
        auto it = byNode.find(node);
        return it == byNode.end() ? nullptr : it->second;
    }

    TargetActions& findOrAdd(Node* node) {
        if (TargetActions* existing = find(node)) return *existing;
        targets.push_back(std::make_unique<TargetActions>());
        TargetActions& added = *targets.back();
        added.target = node;
        byNode.emplace(node, &added);
        return added;
    }

    // Index of the first live entry of the target with the tag, or entries.size().
    static size_t findTagged(const TargetActions& record, int tag) {
        for (size_t i = 0; i < record.entries.size(); ++i) {
            const ActionEntry& entry = record.entries[i];
            if (!entry.removed && entry.action->getTag() == tag) return i;
        }
        return record.entries.size();
    }

    void removeEntry(TargetActions& record, size_t index) {
        ActionEntry& entry = record.entries[index];
        if (entry.removed) return;
        entry.removed = true;
        --record.liveCount;
        hasRemovedEntries = true;
        RefPtr<Action> action = entry.action;  // stop() may add entries and move this one
        action->stop();
    }

    void removeAllFrom(TargetActions& record) {
        // Index loop: a stop() may append entries, which are removed too.
        for (size_t i = 0; i < record.entries.size(); ++i) removeEntry(record, i);
    }

    void setPaused(TargetActions& record, bool paused) {
        for (ActionEntry& entry : record.entries) entry.paused = paused;
    }

    // Drops removed entries and targets left without actions. Nothing is released before the
    // lists are consistent again: releasing an action or a node can run code that calls back.
    void compactUnlessUpdating() {
        if (updating || !hasRemovedEntries) return;
        hasRemovedEntries = false;
        std::vector<RefPtr<Action>> releasedActions;
        std::vector<RefPtr<Node>> releasedTargets;
        for (const std::unique_ptr<TargetActions>& record : targets) {
            std::erase_if(record->entries, [&](ActionEntry& entry) {
                if (entry.removed) releasedActions.push_back(std::move(entry.action));
                return entry.removed;
            });
        }
        std::erase_if(targets, [&](std::unique_ptr<TargetActions>& record) {
            if (record->liveCount > 0) return false;
            byNode.erase(record->target.get());
            releasedTargets.push_back(std::move(record->target));
            return true;
        });
    }

    void step(float dt) {
        // Targets and entries added by callbacks during this loop lie past these counts and first
        // step in the next update.
        size_t targetCount = targets.size();
        for (size_t t = 0; t < targetCount; ++t) {
            TargetActions& record = *targets[t];
            size_t entryCount = record.entries.size();
            for (size_t i = 0; i < entryCount; ++i) {
                if (record.entries[i].removed || record.entries[i].paused) continue;
                RefPtr<Action> action = record.entries[i].action;  // the step may grow the entry list
                action->step(dt);
                if (!record.entries[i].removed && action->isDone()) removeEntry(record, i);
            }
        }
    }
};

ActionManager::ActionManager() : impl_(std::make_unique<Impl>()) {}

ActionManager::~ActionManager() {
    // Release into locals so that node destructors running meanwhile find an empty manager.
    std::vector<std::unique_ptr<TargetActions>> targets = std::move(impl_->targets);
    impl_->targets.clear();
    impl_->byNode.clear();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        Log::write(kTag, "addAction needs an action and a target");
        return;
    }
    if (action->getTarget()) {
        Log::write(kTag, "addAction: the action is already running; run a clone() instead");
        return;
    }
    TargetActions& record = impl_->findOrAdd(target);
    record.entries.push_back({RefPtr<Action>(action), paused, false});
    ++record.liveCount;
    action->startWithTarget(target);
}

void ActionManager::removeAllActions() {
    // Index loop: a stop() may add targets.
    for (size_t t = 0; t < impl_->targets.size(); ++t) impl_->removeAllFrom(*impl_->targets[t]);
    impl_->compactUnlessUpdating();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    TargetActions* record = impl_->find(target);
    if (!record) return;
    impl_->removeAllFrom(*record);
    impl_->compactUnlessUpdating();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    TargetActions* record = impl_->find(action->getTarget());
    if (!record) return;
    for (size_t i = 0; i < record->entries.size(); ++i) {
        ActionEntry& entry = record->entries[i];
        if (entry.removed || entry.action.get() != action) continue;
        impl_->removeEntry(*record, i);
        break;
    }
    impl_->compactUnlessUpdating();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    TargetActions* record = impl_->find(target);
    if (!record) return;
    size_t index = Impl::findTagged(*record, tag);
    if (index < record->entries.size()) impl_->removeEntry(*record, index);
    impl_->compactUnlessUpdating();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    TargetActions* record = impl_->find(target);
    if (!record) return;
    for (size_t i = 0; i < record->entries.size(); ++i) {
        if (record->entries[i].action->getTag() == tag) impl_->removeEntry(*record, i);
    }
    impl_->compactUnlessUpdating();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    TargetActions* record = impl_->find(target);
    if (!record) return nullptr;
    size_t index = Impl::findTagged(*record, tag);
    return index < record->entries.size() ? record->entries[index].action.get() : nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    TargetActions* record = impl_->find(target);
    return record ? record->liveCount : 0;
}

size_t ActionManager::getNumberOfRunningActionsByTag(const Node* target, int tag) const {
    TargetActions* record = impl_->find(target);
    if (!record) return 0;
    auto hasTag = [tag](const ActionEntry& entry) { return !entry.removed && entry.action->getTag() == tag; };
    return static_cast<size_t>(std::count_if(record->entries.begin(), record->entries.end(), hasTag));
}

void ActionManager::pauseTarget(Node* target) {
    if (TargetActions* record = impl_->find(target)) impl_->setPaused(*record, true);
}

void ActionManager::resumeTarget(Node* target) {
    if (TargetActions* record = impl_->find(target)) impl_->setPaused(*record, false);
}

std::vector<RefPtr<Node>> ActionManager::pauseAllRunningActions() {
    std::vector<RefPtr<Node>> paused;
    for (const std::unique_ptr<TargetActions>& record : impl_->targets) {
        bool hadRunning = false;
        for (ActionEntry& entry : record->entries) {
            if (entry.removed || entry.paused) continue;
            entry.paused = true;
            hadRunning = true;
        }
        if (hadRunning) paused.push_back(record->target);
    }
    return paused;
}

void ActionManager::resumeTargets(const std::vector<RefPtr<Node>>& targets) {
    for (const RefPtr<Node>& target : targets) resumeTarget(target.get());
}

void ActionManager::update(float dt) {
    if (impl_->updating) {
        Log::write(kTag, "update called from inside an action; ignored");
        return;
    }
    impl_->updating = true;
    impl_->step(dt > 0.f ? dt : 0.f);  // negative and NaN frame times count as no time
    impl_->updating = false;
    impl_->compactUnlessUpdating();
}

}  // namespace engine
