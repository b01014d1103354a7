/*
 * Keeps only the address from the StorePage, and writes the preference after opening it, so an
 * exception from the opener leaves the preference as it was.
 */
#include "device/InAppReview.h"

#include "engine/core/UrlOpener.h"

namespace device {

InAppReview::InAppReview(std::shared_ptr<engine::Preferences> preferences, StorePage storePage)
    : _preferences(std::move(preferences)), _appBundleUrl(storePage.Url()) {}

void InAppReview::RateByLink() {
    engine::UrlOpener::Open(_appBundleUrl);
    _preferences->SetInt(UserRatedUsKey, 1);
}

}  // namespace device
