#pragma once
// Helpers for the host-bridge tests: listeners that record what they hear, and host messages.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "bridge/HostMessage.h"
#include "bridge/NativeEntryPoints.h"
#include "bridge/NetworkManager.h"
#include "engine/scene/Node.h"

namespace game_testing {

// Registers `count` owners with the bridge; each heard message is recorded as the owner's index
// and the bytes its kind's length covers (at least two).
class RecordingListeners {
public:
    struct Heard {
        size_t owner;
        std::vector<signed char> bytes;
    };

    explicit RecordingListeners(size_t count) {
        for (size_t i = 0; i < count; ++i) {
            owners_.push_back(engine::Node::create());
            NetworkManager::GetInstance()->PushRefreshCallback(owners_.back(), [this, i](signed char* message) {
                const size_t length = std::max<size_t>(HostMessage::MinimumLength(message[0]), 2);
                heard_.push_back({i, std::vector<signed char>(message, message + length)});
            });
        }
    }
    ~RecordingListeners() {
        if (!NetworkManager::HasInstance()) return;
        for (auto& owner : owners_) NetworkManager::GetInstance()->PopRefreshCallback(owner);
    }

    const std::vector<Heard>& All() const { return heard_; }
    // Owner indices in the order they heard messages.
    std::vector<size_t> Order() const {
        std::vector<size_t> order;
        for (const Heard& heard : heard_) order.push_back(heard.owner);
        return order;
    }
    // Owner indices in ascending order of their addresses.
    std::vector<size_t> AddressOrder() const {
        std::vector<size_t> order(owners_.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::sort(order.begin(), order.end(), [this](size_t x, size_t y) {
            return std::less<engine::Ref*>()(owners_[x].get(), owners_[y].get());
        });
        return order;
    }
    void Clear() { heard_.clear(); }

private:
    std::vector<engine::RefPtr<engine::Node>> owners_;
    std::vector<Heard> heard_;
};

// Delivers a host message as the host does: through the exported entry point with its length.
inline void Deliver(const std::vector<signed char>& message) {
    Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlayMessage(nullptr, nullptr, message.data(),
                                                             static_cast<int32_t>(message.size()));
}

inline std::vector<signed char> Bytes(std::initializer_list<int> values) {
    std::vector<signed char> bytes;
    for (int value : values) bytes.push_back(static_cast<signed char>(value));
    return bytes;
}

}  // namespace game_testing
