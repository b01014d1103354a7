/*
 * Passes a request for the privacy choices to the running ads facade. The facade is looked up on
 * each call, so this object keeps no state.
 */
#include "ads/AdsPrivacyChoices.h"

#include "ads/AdsController.h"
#include "engine/core/Log.h"

namespace ads {

void AdsPrivacyChoices::ShowPrivacyChoices(std::function<void()> done) {
    if (auto facade = AdsController::Instance()) {
        facade->ShowPrivacyChoices(std::move(done));
        return;
    }
    engine::Log::Warning("The privacy choices were asked for while the ads facade is not there.");
    if (done) done();
}

}  // namespace ads
