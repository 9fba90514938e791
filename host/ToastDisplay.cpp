/*
 * Shows queued notices one after another. Show queues a text and starts it if the screen is free;
 * the clock then calls Dismiss, which removes the notice and starts the next. A set current_ means
 * that a notice is up and its timer is running, so later texts only join the queue.
 */
#include "host/ToastDisplay.h"

#include "engine/base/Log.h"
#include "host/HostPanels.h"
#include "host/OverlayClock.h"

namespace {
constexpr float kTextWidth = 560.f;
constexpr float kFontSize = 28.f;
const engine::Vec2 kCenter{360.f, 230.f};
const engine::Color4B kFill{40, 40, 46, 230};

// A box that fits the wrapped text with a margin.
engine::RefPtr<engine::Node> MakeToast(const std::string& text) {
    // This node is never shown: it serves to learn the size of the wrapped text, on which the box
    // depends.
    engine::RefPtr<engine::Node> measure = engine::Node::create();
    host_panels::AddText(measure, text, kFontSize, engine::Vec2::ZERO, engine::Color4B::WHITE, kTextWidth);
    const engine::Size textSize = measure->getChildren().front()->getContentSize();
    // A text of 100 x 34 gets the least width, 200 x 70; one of 300 x 34 gets 360 x 70.
    const engine::Size size(std::max(200.f, textSize.width + 60.f), textSize.height + 36.f);
    engine::RefPtr<engine::LayerColor> panel = host_panels::MakePanel(size, kFill, kCenter);
    host_panels::AddText(panel, text, kFontSize, engine::Vec2(size.width / 2.f, size.height / 2.f),
                         engine::Color4B::WHITE, kTextWidth);
    return panel;
}
}  // namespace

ToastDisplay::~ToastDisplay() {
    if (current_) current_->removeFromParent();
}

void ToastDisplay::Show(const std::string& text, float seconds) {
    engine::Log::debug("DesktopHost", "toast: %s", text.c_str());
    // The notice on screen has already left the queue, so it is not the one dropped.
    if (waiting_.size() >= kMaxWaiting) waiting_.pop_front();
    waiting_.push_back({text, seconds});
    if (!current_) ShowNext();
}

void ToastDisplay::ShowNext() {
    if (waiting_.empty()) return;
    const Notice notice = waiting_.front();
    waiting_.pop_front();
    currentText_ = notice.text;
    current_ = MakeToast(notice.text);
    host_panels::ShowOnOverlay(current_, host_panels::kToastZ);
    clock_.After(notice.seconds, [this] { Dismiss(); });
}

void ToastDisplay::Dismiss() {
    if (current_) current_->removeFromParent();
    // Emptied before ShowNext, so with nothing waiting the next Show starts at once.
    current_.reset();
    currentText_.clear();
    ShowNext();
}
