#pragma once
// Frame time figures for --stats and the F3 overlay: every frame's update and draw times, summed
// up as the median and the 99th percentile of each.

#include <string>
#include <vector>

namespace tandrelle {

// The value below which `fraction` (0..1) of the values lie, interpolated between neighbours; 0
// for no values.
double percentile(std::vector<double> values, double fraction);

class FrameStats {
public:
    void add(double updateSeconds, double drawSeconds);
    size_t getFrameCount() const { return updateSeconds_.size(); }
    // One line: "frames N, update median A ms p99 B ms, draw median C ms p99 D ms".
    std::string summary() const;

private:
    std::vector<double> updateSeconds_;
    std::vector<double> drawSeconds_;
};

}  // namespace tandrelle
