/*
 * Copies a coverage map into a larger one with a margin, and thickens it with a round pen for
 * outlines.
 */
#include "tools/assetgen/raster/AlphaMask.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
AlphaMask AlphaMask::padded(int margin) const {
    AlphaMask out(width_ + 2 * margin, height_ + 2 * margin);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out(x + margin, y + margin) = at(x, y);
    return out;
}

AlphaMask AlphaMask::dilated(float radius) const {
    int reach = static_cast<int>(std::ceil(radius));
    // The margin gives the grown shape room on every side. Taps that still fall outside read as 0
    // through at().
    AlphaMask source = padded(reach);
    AlphaMask out(source.width(), source.height());
    struct Tap {
        int dx, dy;
        float weight;
    };
    std::vector<Tap> pen;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            // The pen's rim fades over one pixel: with radius 2, a tap 2 pixels away weighs 0.5
            // and one at (2, 1) about 0.26.
            float weight = std::clamp(radius + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.f, 1.f);
            if (weight > 0.f) pen.push_back({dx, dy, weight});
        }
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            float best = 0.f;
            // Taking the maximum rather than the sum keeps coverage within 0 to 1 where taps
            // overlap.
            for (const Tap& tap : pen) best = std::max(best, source.at(x + tap.dx, y + tap.dy) * tap.weight);
            out(x, y) = best;
        }
    return out;
}

}  // namespace assetgen
