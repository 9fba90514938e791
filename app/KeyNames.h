#pragma once
// The names of keys in scripted input and the state dump: back, left, right, up, down, enter,
// space, 0-9.

#include <optional>
#include <string>

#include "engine/events/EventListener.h"

namespace tandrelle {

std::optional<engine::KeyCode> keyFromName(const std::string& name);
// "none" for KeyCode::NONE.
std::string keyName(engine::KeyCode key);

}  // namespace tandrelle
