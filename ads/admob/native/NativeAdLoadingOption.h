#pragma once

namespace ads::admob {

// How an ad card hides itself while it has no ad.
enum class NativeAdLoadingOption {
    SetActive = 0,      // the card's object is deactivated
    SetVisibility = 1,  // the card's canvas group alpha is 0
};

}  // namespace ads::admob
