#include "tools/assetgen/raster/AlphaMask.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

// One horizontal or vertical box-blur pass in place, reading from a copy.
void boxPass(AlphaMask& mask, int radius, bool horizontal) {
    AlphaMask source = mask;
    int length = horizontal ? mask.width() : mask.height();
    int lines = horizontal ? mask.height() : mask.width();
    float scale = 1.f / (2 * radius + 1);
    for (int line = 0; line < lines; ++line) {
        auto sample = [&](int i) { return horizontal ? source.at(i, line) : source.at(line, i); };
        float sum = 0.f;
        for (int i = -radius; i <= radius; ++i) sum += sample(i);
        for (int i = 0; i < length; ++i) {
            (horizontal ? mask(i, line) : mask(line, i)) = sum * scale;
            sum += sample(i + radius + 1) - sample(i - radius);
        }
    }
}

}  // namespace

AlphaMask AlphaMask::padded(int margin) const {
    AlphaMask out(width_ + 2 * margin, height_ + 2 * margin);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out(x + margin, y + margin) = at(x, y);
    return out;
}

AlphaMask AlphaMask::dilated(float radius) const {
    int reach = static_cast<int>(std::ceil(radius));
    AlphaMask source = padded(reach);
    AlphaMask out(source.width(), source.height());
    struct Tap {
        int dx, dy;
        float weight;
    };
    std::vector<Tap> pen;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            float weight = std::clamp(radius + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.f, 1.f);
            if (weight > 0.f) pen.push_back({dx, dy, weight});
        }
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            float best = 0.f;
            for (const Tap& tap : pen) best = std::max(best, source.at(x + tap.dx, y + tap.dy) * tap.weight);
            out(x, y) = best;
        }
    return out;
}

AlphaMask AlphaMask::blurred(int radius) const {
    AlphaMask out = padded(radius);
    if (radius <= 0) return out;
    int passRadius = std::max(1, radius / 3);
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(out, passRadius, true);
        boxPass(out, passRadius, false);
    }
    return out;
}

}  // namespace assetgen
