#pragma once
// F3 in the window: the frame time figures of --stats, on screen in the top left corner, over
// everything else and refreshed twice a second.

#include "app/FrameStats.h"
#include "engine/base/Ref.h"
#include "engine/text/Label.h"

namespace tandrelle {

class StatsOverlay {
public:
    ~StatsOverlay();
    void toggle();
    // Called once a frame; redraws the text every half second of frames while shown.
    void refresh(const FrameStats& stats);

private:
    engine::RefPtr<engine::Label> label_;  // on the director's overlay while shown
    unsigned framesSinceRefresh_ = 0;
};

}  // namespace tandrelle
