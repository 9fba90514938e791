// NetworkManager's listener registry: the scenes and popups that hear every host message.

#include <vector>

#include "bridge/NetworkManager.h"

void NetworkManager::PushRefreshCallback(engine::Ref* owner, RefreshCallback callback) {
    if (!owner || !callback) return;
    refreshCallbacks.emplace(owner, std::move(callback));  // keeps an existing entry
}

void NetworkManager::PopRefreshCallback(engine::Ref* owner) { refreshCallbacks.erase(owner); }

void NetworkManager::NotifyListeners(signed char* message) {
    // Listeners must not change the registry while they are called; should one do so anyway,
    // walking a snapshot keeps the dispatch safe: a removed owner is skipped, and each callback
    // runs from a copy that outlives its own removal.
    std::vector<engine::Ref*> owners;
    owners.reserve(refreshCallbacks.size());
    for (const auto& entry : refreshCallbacks) owners.push_back(entry.first);
    for (engine::Ref* owner : owners) {
        auto found = refreshCallbacks.find(owner);
        if (found == refreshCallbacks.end()) continue;
        RefreshCallback callback = found->second;
        callback(message);
    }
}
