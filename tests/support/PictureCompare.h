#pragma once
// How much two pictures differ: the share of pixels with a colour channel off by more than a tolerance
// (antialiasing and rounding noise stay under it). Pictures of different sizes differ entirely.

#include <cstddef>

#include "engine/assets/Texture2D.h"

namespace testsupport {

inline double DifferingShare(const engine::Texture2D& a, const engine::Texture2D& b, int tolerance) {
    if (a.width() != b.width() || a.height() != b.height()) return 1.0;
    const auto& pa = a.TopDownArgb();
    const auto& pb = b.TopDownArgb();
    std::size_t differing = 0;
    for (std::size_t i = 0; i < pa.size(); ++i) {
        for (int shift = 0; shift < 24; shift += 8) {
            const int d =
                static_cast<int>((pa[i] >> shift) & 0xff) - static_cast<int>((pb[i] >> shift) & 0xff);
            if (d > tolerance || d < -tolerance) {
                ++differing;
                break;
            }
        }
    }
    return static_cast<double>(differing) / static_cast<double>(pa.size());
}

}  // namespace testsupport
