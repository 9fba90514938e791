#pragma once
// Frame time figures for --stats and the F3 overlay: the update and draw times of the latest
// frames (a fixed window, so a run of any length keeps the same memory), summed up as the median
// and the 99th percentile of each, beside the count of all frames run.

#include <string>
#include <vector>

namespace tandrelle {

// The value below which `fraction` (0..1) of the values lie, interpolated between neighbours; 0
// for no values.
double percentile(std::vector<double> values, double fraction);

class FrameStats {
public:
    // About 18 minutes at 60 frames a second; 1 MiB of timings.
    static constexpr size_t kFramesKept = 1 << 16;

    void add(double updateSeconds, double drawSeconds);
    size_t getFrameCount() const { return frameCount_; }
    // One line: "frames N, update median A ms p99 B ms, draw median C ms p99 D ms", the times
    // over the latest kFramesKept frames.
    std::string summary() const;

private:
    // The latest frames' times; once full, each new frame replaces the oldest.
    std::vector<double> updateSeconds_;
    std::vector<double> drawSeconds_;
    size_t frameCount_ = 0;
};

}  // namespace tandrelle
