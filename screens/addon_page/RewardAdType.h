#pragma once
// The ad that gates the install button of one visit of the add-on page.

#include <cstdint>

namespace screens {

enum class RewardAdType : std::int32_t {
    InterAd = 0,
    RewardAd = 1,
};

}  // namespace screens
