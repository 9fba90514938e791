/*
 * Shows and hides a label on the director's overlay node and fills it with the frame figures. The
 * label pointer doubles as the shown flag: toggle() creates or drops it, and refresh() does
 * nothing while it is null.
 */
#include "app/StatsOverlay.h"

#include "engine/director/Director.h"

namespace tandrelle {
namespace {

constexpr unsigned kRefreshFrames = 30;
constexpr float kFontSize = 22.f;
constexpr float kMargin = 12.f;
constexpr int kTopOfEverything = 1 << 30;

// The summary's parts one under the other: count, update figures, draw figures.
std::string asLines(const std::string& summary) {
    std::string lines;
    size_t start = 0;
    // "a, b, c" becomes three lines: the loop appends "a" and "b" with newlines and the return
    // adds the tail, so a summary without ", " comes back unchanged.
    for (size_t comma = summary.find(", "); comma != std::string::npos; comma = summary.find(", ", start)) {
        lines += summary.substr(start, comma - start) + "\n";
        start = comma + 2;
    }
    return lines + summary.substr(start);
}

}  // namespace

StatsOverlay::~StatsOverlay() {
    if (label_) label_->removeFromParent();
}

void StatsOverlay::toggle() {
    if (label_) {
        label_->removeFromParent();
        label_ = nullptr;
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    label_ = engine::Label::createWithSystemFont("", "", kFontSize);
    label_->setAnchorPoint(engine::Vec2(0.f, 1.f));
    label_->setPosition(director->getVisibleOrigin().x + kMargin,
                        director->getVisibleOrigin().y + director->getVisibleSize().height - kMargin);
    label_->enableOutline(engine::Color4B::BLACK, 2);
    director->getOverlayNode()->addChild(label_.get(), kTopOfEverything);
    // Starts the count full, so the next refresh() fills the empty label at once instead of 30
    // frames later.
    framesSinceRefresh_ = kRefreshFrames;
}

void StatsOverlay::refresh(const FrameStats& stats) {
    if (!label_ || ++framesSinceRefresh_ < kRefreshFrames) return;
    framesSinceRefresh_ = 0;
    label_->setString(asLines(stats.summary()));
}

}  // namespace tandrelle
