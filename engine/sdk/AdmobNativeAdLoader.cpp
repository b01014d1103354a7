/*
 * Turns a scheduled native load into either a failure event or a new ad with a test creative. The
 * request hops to the main thread, waits there for the SDK's answer, and the event leaves through
 * the dispatcher.
 */
#include "engine/sdk/AdmobNativeAdLoader.h"

#include "engine/sdk/AdmobNativeAd.h"
#include "engine/sdk/AdmobSdk.h"
#include "engine/sdk/MainThreadHop.h"

namespace engine::sdk {

AdmobNativeAdLoader::AdmobNativeAdLoader(std::shared_ptr<AdmobSdk> sdk, std::string unitId)
    : _sdk(std::move(sdk)), _unitId(std::move(unitId)) {}

void AdmobNativeAdLoader::LoadAd(const AdmobAdRequest& request) {
    if (PostIfOffMainThread([self = shared_from_this(), request] { self->LoadAd(request); })) return;
    // The strong pointer keeps the loader, and the SDK it owns, alive while the load is pending,
    // so the app need not hold it.
    _sdk->ScheduleLoad(
        AdFormat::Native, _unitId, [self = shared_from_this()](std::optional<AdmobError> error) {
            if (error) {
                self->_sdk->Dispatcher().Dispatch([self, e = *error] { self->_failed.Invoke(e); });
                return;
            }
            // A creative is picked only after a fill, so failed loads do not use one up.
            auto ad =
                std::make_shared<AdmobNativeAd>(AdmobNativeAd::TestCreative(self->_sdk->NextCreative()));
            self->_sdk->Dispatcher().Dispatch([self, ad] { self->_loaded.Invoke(ad); });
        });
}

}  // namespace engine::sdk
