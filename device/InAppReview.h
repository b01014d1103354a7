#pragma once
// The rate-us link: opens the app's store page and remembers that the user rated.

#include <memory>

#include "device/StorePage.h"
#include "engine/core/Preferences.h"

namespace device {

class InAppReview {
public:
    static constexpr const char* UserRatedUsKey = "UserRatedUs";

    InAppReview(std::shared_ptr<engine::Preferences> preferences, StorePage storePage = StorePage());

    // The preference is stored whether or not anything on the device handled the link.
    void RateByLink();

private:
    std::shared_ptr<engine::Preferences> _preferences;
    std::string _appBundleUrl;
};

}  // namespace device
