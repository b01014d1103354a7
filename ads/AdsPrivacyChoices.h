#pragma once
#include "ads/contracts/IPrivacyChoices.h"

namespace ads {

// Forwards to the app's ads facade (AdsController::Instance()); without one, `done` runs at once.
class AdsPrivacyChoices final : public IPrivacyChoices {
public:
    void ShowPrivacyChoices(std::function<void()> done) override;
};

}  // namespace ads
