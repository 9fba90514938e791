#pragma once
// The window's place and size, remembered in the data folder between runs as one line
// "x y width height" in "window.txt".

#include <optional>
#include <string>

#include "engine/backend/sdl/SdlWindow.h"

namespace tandrelle {

// "x y width height"; nothing for text that is not four whole numbers with a size of at least
// 100 x 100 and at most 20000 x 20000.
std::optional<engine::WindowPlacement> parseWindowPlacement(const std::string& text);
std::string formatWindowPlacement(const engine::WindowPlacement& placement);

// The placement kept in the data folder; nothing (with a debug line when the file is unreadable)
// for a first run.
std::optional<engine::WindowPlacement> loadWindowPlacement();
void saveWindowPlacement(const engine::WindowPlacement& placement);

}  // namespace tandrelle
