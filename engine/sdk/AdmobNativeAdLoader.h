#pragma once
// Loads native ads of one ad unit for the first network's stand-in; its events arrive on the SDK's
// callback thread.

#include <memory>
#include <string>

#include "engine/sdk/AdmobTypes.h"
#include "engine/sdk/SdkEvent.h"

namespace engine::sdk {

class AdmobSdk;
class AdmobNativeAd;

class AdmobNativeAdLoader : public std::enable_shared_from_this<AdmobNativeAdLoader> {
public:
    AdmobNativeAdLoader(std::shared_ptr<AdmobSdk> sdk, std::string unitId);

    const std::string& unitId() const { return _unitId; }
    void LoadAd(const AdmobAdRequest& request);

    SdkEvent<const std::shared_ptr<AdmobNativeAd>&>& OnNativeAdLoaded() { return _loaded; }
    SdkEvent<const AdmobError&>& OnAdFailedToLoad() { return _failed; }

private:
    std::shared_ptr<AdmobSdk> _sdk;
    std::string _unitId;
    SdkEvent<const std::shared_ptr<AdmobNativeAd>&> _loaded;
    SdkEvent<const AdmobError&> _failed;
};

}  // namespace engine::sdk
