/*
 * Draws rows of label and value on a board over the dimmed game and takes them away again. Show
 * works out the board's height from the number of rows, then stacks the title band and the rows
 * downward from its top edge. The one piece of state is panel_, which also tells whether the list
 * is open; Show closes the old panel first, so the object never has two.
 */
#include "host/RecordListPanel.h"

#include "bridge/GameForHost.h"
#include "engine/text/Label.h"
#include "host/HostPanels.h"

namespace {

// The game's popup colours: a violet frame around a cream board.
const engine::Color4B kDim{0, 0, 0, 170};
const engine::Color4B kFrame{92, 72, 160, 255};
const engine::Color4B kBoard{255, 251, 242, 255};
const engine::Color4B kStripe{240, 234, 252, 255};
const engine::Color4B kLabel{60, 50, 110, 255};
const engine::Color4B kValue{92, 72, 160, 255};
constexpr float kBoardWidth = 600.f;
constexpr float kTitleHeight = 110.f;
constexpr float kRowHeight = 76.f;
constexpr float kMargin = 36.f;

void AddRow(engine::Node* board, const RecordListPanel::Line& line, float y, bool striped) {
    if (striped) board->addChild(host_panels::MakePanel({kBoardWidth - 16.f, kRowHeight}, kStripe, {kBoardWidth / 2.f, y}));
    engine::Label* label = host_panels::AddText(board, line.label, 30.f, {kMargin, y}, kLabel, kBoardWidth - 200.f);
    // Anchored at the left edge here and at the right edge below, so labels start at 36 and values
    // end at 564 however long they are.
    label->setAnchorPoint({0.f, 0.5f});
    engine::Label* value = host_panels::AddText(board, line.value, 34.f, {kBoardWidth - kMargin, y}, kValue);
    value->setAnchorPoint({1.f, 0.5f});
}

}  // namespace

// The tap handler holds this object's address, so the panel has to leave the overlay with it.
RecordListPanel::~RecordListPanel() { Close(); }

void RecordListPanel::Show(const std::string& title, const std::vector<Line>& lines) {
    Close();
    const size_t rows = std::min(lines.size(), kMaxLines);
    // The 40 is a gap of 20 above and below the rows: three rows give 110 + 228 + 40 = 378. An
    // empty list still gives a titled board of 150.
    const float height = kTitleHeight + rows * kRowHeight + 40.f;
    panel_ = host_panels::MakePanel({720.f, 1280.f}, kDim, {360.f, 640.f});
    engine::RefPtr<engine::LayerColor> frame = host_panels::MakePanel({kBoardWidth + 12.f, height + 12.f}, kFrame, {360.f, 680.f});
    // The frame is 12 larger than the board, so a border of 6 shows on each side.
    engine::RefPtr<engine::LayerColor> board = host_panels::MakePanel({kBoardWidth, height}, kBoard, {(kBoardWidth + 12.f) / 2.f, (height + 12.f) / 2.f});
    frame->addChild(board);
    panel_->addChild(frame);
    board->addChild(host_panels::MakePanel({kBoardWidth, kTitleHeight}, kFrame, {kBoardWidth / 2.f, height - kTitleHeight / 2.f}));
    host_panels::AddText(board, title, 44.f, {kBoardWidth / 2.f, height - kTitleHeight / 2.f}, engine::Color4B::WHITE);
    // This is the middle of the first row. At height 378 the rows sit at 210, 134 and 58, and the
    // last one ends 20 above the bottom.
    float y = height - kTitleHeight - 20.f - kRowHeight / 2.f;
    for (size_t row = 0; row < rows; ++row, y -= kRowHeight) AddRow(board, lines[row], y, row % 2 == 1);
    host_panels::AddText(panel_, game_for_host::Words(TEXT_TAP_TO_CLOSE), 30.f,
                         {360.f, 680.f - height / 2.f - 60.f});
    host_panels::SwallowTouches(panel_, [this] { Close(); });
    host_panels::ShowOnOverlay(panel_, host_panels::kListZ);
}

void RecordListPanel::Close() {
    if (panel_) panel_->removeFromParent();
    panel_.reset();
}
