/*
 * Turns a window placement into one line of text and back, and keeps that line in the writable
 * folder. Loading goes through parseWindowPlacement(), so a malformed or out-of-range file counts
 * as no placement.
 */
#include "app/WindowPlacementFile.h"

#include <sstream>

#include "engine/base/Log.h"
#include "engine/files/AtomicWrite.h"
#include "engine/files/FileUtils.h"

namespace tandrelle {
namespace {

constexpr const char* kFileName = "window.txt";
constexpr int kMinimumSide = 100;
constexpr int kMaximumSide = 20000;

std::string placementPath() { return engine::FileUtils::getInstance()->getWritablePath() + kFileName; }

bool sensibleSide(int side) { return side >= kMinimumSide && side <= kMaximumSide; }

}  // namespace

std::optional<engine::WindowPlacement> parseWindowPlacement(const std::string& text) {
    std::istringstream in(text);
    engine::WindowPlacement placement;
    std::string rest;
    // The last read has to fail: a word left after the four numbers, as in "10 20 800 600 x",
    // rejects the text, while the newline that formatWindowPlacement() writes is skipped as white
    // space.
    if (!(in >> placement.x >> placement.y >> placement.width >> placement.height) || (in >> rest))
        return std::nullopt;
    // Only the sides are range-checked; x and y pass as read.
    if (!sensibleSide(placement.width) || !sensibleSide(placement.height)) return std::nullopt;
    return placement;
}

std::string formatWindowPlacement(const engine::WindowPlacement& placement) {
    return std::to_string(placement.x) + " " + std::to_string(placement.y) + " " + std::to_string(placement.width) +
           " " + std::to_string(placement.height) + "\n";
}

std::optional<engine::WindowPlacement> loadWindowPlacement() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string path = placementPath();
    // A missing file returns before the debug line, which is kept for text that does not parse.
    if (!files->isFileExist(path)) return std::nullopt;
    std::optional<engine::WindowPlacement> placement = parseWindowPlacement(files->getStringFromFile(path));
    if (!placement) engine::Log::debug("app", "%s is not \"x y width height\"; the window opens centred", path.c_str());
    return placement;
}

void saveWindowPlacement(const engine::WindowPlacement& placement) {
    engine::writeFileAtomically(placementPath(), formatWindowPlacement(placement));
}

}  // namespace tandrelle
