#pragma once
// A coverage map (0..1 per pixel), the form text takes before it is painted: it can be grown for
// outlines and drawn with any paint.

#include <cstddef>
#include <vector>

namespace assetgen {

class AlphaMask {
public:
    AlphaMask() = default;
    AlphaMask(int width, int height) : width_(width), height_(height), values_(static_cast<size_t>(width) * height, 0.f) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    float at(int x, int y) const {
        return x < 0 || y < 0 || x >= width_ || y >= height_ ? 0.f : values_[static_cast<size_t>(y) * width_ + x];
    }
    float& operator()(int x, int y) { return values_[static_cast<size_t>(y) * width_ + x]; }

    // Grown by a round pen of the given radius; the result is larger by ceil(radius) on every side.
    AlphaMask dilated(float radius) const;
    // A copy with a transparent margin on every side.
    AlphaMask padded(int margin) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<float> values_;
};

}  // namespace assetgen
