#pragma once
// How a volley's balls map onto physical balls. At most `step` bodies fly whatever the total:
// with more balls than that, the first (total mod step) bodies stand for q + 1 balls each and the
// rest for q, q = total / step. A body's id is the running count of the balls represented up to
// and including it, so the ids of a volley of 250 are 3, 6, ..., 150, 152, 154, ..., 250.

#include <algorithm>
#include <vector>

class VolleyPlan {
public:
    VolleyPlan(int total, int step) : total_(std::max(total, 0)), step_(std::max(step, 1)) {}

    int Total() const { return total_; }

    // How many balls the body launched after `launched` balls stands for.
    int GroupSizeAfter(int launched) const {
        const int q = total_ / step_;
        const int r = total_ % step_;
        return launched < r * (q + 1) ? q + 1 : q;
    }

    std::vector<int> BallIds() const {
        std::vector<int> ids;
        for (int n = 0; n < total_;) {
            n += GroupSizeAfter(n);
            ids.push_back(n);
        }
        return ids;
    }

private:
    int total_;
    int step_;
};
