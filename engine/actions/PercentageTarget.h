#pragma once
// Something with a fill percentage that actions can animate (progress bars and gauges).

namespace engine {

class PercentageTarget {
public:
    virtual ~PercentageTarget() = default;
    virtual void setPercentage(float percentage) = 0;
    virtual float getPercentage() const = 0;
};

}  // namespace engine
