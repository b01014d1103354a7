#pragma once
// The way back of most screens: one interstitial, then the way out whatever the ad's result. The
// back button and the back key may both come before the ad answers; only the first asks for an ad.

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Errors.h"
#include "ads/IAdsFacade.h"

namespace screens {

class InterstitialBack {
public:
    explicit InterstitialBack(std::shared_ptr<ads::IAdsFacade> ads) : _ads(std::move(ads)) {
        if (!_ads) throw engine::ArgumentError("The way back needs the ads facade.");
    }

    // The leave action should hold what it needs alive (its view-model's shared_ptr).
    void Request(std::function<void()> leave) {
        if (_requested) return;
        _requested = true;
        _ads->ShowInterAd([leave = std::move(leave)](ads::AdsResult) { leave(); });
    }
    bool IsRequested() const { return _requested; }

private:
    std::shared_ptr<ads::IAdsFacade> _ads;
    bool _requested = false;
};

}  // namespace screens
