/*
 * Collects update and draw times in two parallel buffers that grow to a fixed size and then wrap.
 * Sorting waits until a summary is asked for and works on copies, so the buffers keep their slot
 * order.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tandrelle {
namespace {

std::string figures(const char* name, const std::vector<double>& seconds) {
    char text[96];
    std::snprintf(text, sizeof text, "%s median %.3f ms p99 %.3f ms", name, percentile(seconds, 0.5) * 1000.0,
                  percentile(seconds, 0.99) * 1000.0);
    return text;
}

}  // namespace

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    // The position counts gaps between sorted values: with four values, 0.5 gives 1.5, halfway
    // between the second and third smallest.
    double position = std::clamp(fraction, 0.0, 1.0) * static_cast<double>(values.size() - 1);
    size_t below = static_cast<size_t>(std::floor(position));
    size_t above = std::min(below + 1, values.size() - 1);
    double weight = position - static_cast<double>(below);
    return values[below] * (1.0 - weight) + values[above] * weight;
}

void FrameStats::add(double updateSeconds, double drawSeconds) {
    if (updateSeconds_.size() < kFramesKept) {
        updateSeconds_.push_back(updateSeconds);
        drawSeconds_.push_back(drawSeconds);
    } else {
        // frameCount_ does not include this frame yet, so the 65,537th frame gets 65536 % 65536 =
        // slot 0, the oldest.
        const size_t oldest = frameCount_ % kFramesKept;
        updateSeconds_[oldest] = updateSeconds;
        drawSeconds_[oldest] = drawSeconds;
    }
    ++frameCount_;
}

std::string FrameStats::summary() const {
    return "frames " + std::to_string(getFrameCount()) + ", " + figures("update", updateSeconds_) + ", " +
           figures("draw", drawSeconds_);
}

}  // namespace tandrelle
