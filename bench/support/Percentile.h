#pragma once
// The q-quantile (0..1) of measured values, nearest rank; 0 for no values.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace bench_support {

inline double Percentile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto i =
        std::min(values.size() - 1, static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5));
    return values[i];
}

}  // namespace bench_support
