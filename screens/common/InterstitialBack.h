#pragma once
// The way back of most screens: an interstitial, then the way out whatever the ad's result. The
// screen asks once: its BeginLeave() guard lets only the first of the back button and the back key
// through.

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

    // The leave action holds what it needs alive (engine::KeepAlive of its view-model).
    void Request(std::function<void()> leave) {
        _ads->ShowInterAd([leave = std::move(leave)](ads::AdsResult) { leave(); });
    }

private:
    std::shared_ptr<ads::IAdsFacade> _ads;
};

}  // namespace screens
