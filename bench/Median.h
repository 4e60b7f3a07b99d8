// The median of a benchmark's runs: a figure that one run slowed by a busy machine does
// not move, as the best of them would be moved by one lucky run.
#pragma once

#include <algorithm>
#include <vector>

namespace orlex::bench {

inline double median(std::vector<double> runs) {
    std::sort(runs.begin(), runs.end());
    return runs.empty() ? 0 : runs[runs.size() / 2];
}

}  // namespace orlex::bench
