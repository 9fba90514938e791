#include "host/RecordListPanel.h"

#include "host/HostPanels.h"

namespace {

const engine::Color4B kDim{0, 0, 0, 170};
const engine::Color4B kBoard{250, 248, 240, 255};
const engine::Color4B kTitle{40, 60, 110, 255};
const engine::Color4B kLine{50, 50, 50, 255};
constexpr float kBoardWidth = 600.f;
constexpr float kBoardHeight = 860.f;
constexpr float kLineStep = 56.f;

std::vector<std::string> VisibleLines(const std::vector<std::string>& lines) {
    if (lines.empty()) return {"Nothing here yet"};
    if (lines.size() <= RecordListPanel::kMaxLines) return lines;
    std::vector<std::string> visible(lines.begin(), lines.begin() + RecordListPanel::kMaxLines - 1);
    visible.push_back("and " + std::to_string(lines.size() - visible.size()) + " more");
    return visible;
}

}  // namespace

RecordListPanel::~RecordListPanel() { Close(); }

void RecordListPanel::Show(const std::string& title, const std::vector<std::string>& lines) {
    Close();
    panel_ = host_panels::MakePanel({720.f, 1280.f}, kDim, {360.f, 640.f});
    engine::RefPtr<engine::LayerColor> board = host_panels::MakePanel({kBoardWidth, kBoardHeight}, kBoard, {360.f, 660.f});
    panel_->addChild(board);
    host_panels::AddText(board, title, 44.f, {kBoardWidth / 2.f, kBoardHeight - 60.f}, kTitle);
    float y = kBoardHeight - 140.f;
    for (const std::string& line : VisibleLines(lines)) {
        host_panels::AddText(board, line, 30.f, {kBoardWidth / 2.f, y}, kLine, kBoardWidth - 40.f);
        y -= kLineStep;
    }
    host_panels::AddText(panel_, "Tap to close", 30.f, {360.f, 150.f});
    host_panels::SwallowTouches(panel_, [this] { Close(); });
    host_panels::ShowOnOverlay(panel_, host_panels::kListZ);
}

void RecordListPanel::Close() {
    if (panel_) panel_->removeFromParent();
    panel_.reset();
}
