#pragma once
// An ordered list of one full-screen format from the networks (first network first). A show goes to
// the first ad that has one loaded; with none loaded the request ends at once with NotReady.

#include <list>
#include <memory>

#include "ads/contracts/AdsResult.h"

namespace ads {

template <class Ad>
class FullScreenAdWaterfall {
public:
    virtual ~FullScreenAdWaterfall() = default;

    void AddLastToWaterfall(std::shared_ptr<Ad> ad) {
        if (ad) _ads.push_back(std::move(ad));
    }

    virtual void ShowAd(AdsCallback callback) {
        if (auto ad = GetLoadedAd()) {
            ad->ShowAd(std::move(callback));
            return;
        }
        if (callback) callback(AdsResult::NotReady);
    }

    bool IsLoaded() const { return GetLoadedAd() != nullptr; }

    std::shared_ptr<Ad> GetLoadedAd() const {
        for (const auto& ad : _ads)
            if (ad->IsLoaded()) return ad;
        return nullptr;
    }

    const std::list<std::shared_ptr<Ad>>& Ads() const { return _ads; }

protected:
    std::list<std::shared_ptr<Ad>> _ads;
};

}  // namespace ads
