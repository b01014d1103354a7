#pragma once
#include <memory>

#include "engine/ui/Button.h"
#include "ui/popups/BasePopup.h"
#include "ads/IAdsFacade.h"

namespace ui {

// Offers a rewarded ad before an install. WasAdFullyWatched is true once the ad's callback came,
// whatever its result (a failed ad never keeps the user from the add-on), false when the popup was
// closed with its close button.
class AdsDialogBoxPopup final : public engine::ComponentT<AdsDialogBoxPopup, BasePopup> {
public:

    engine::Widget<engine::Button> watchAdsButton{this, "watchAdsButton"};
    engine::Widget<engine::Button> closeButton{this, "closeButton"};
    bool WasAdFullyWatched{};

    // Takes the bound IAdsFacade, or the app's ads facade when none is bound.
    void Inject(engine::IInjector& injector) override;
    void Awake() override;

    // Asks for the rewarded ad once; further taps while it runs do nothing.
    void ShowAd();
    void OnAdWatched(bool wasWatched);
    bool IsAdRequested() const { return _adRequested; }

    std::string PopupName() const override { return "AdsDialogBoxPopup"; }
    std::optional<bool> ResultFlag() const override { return WasAdFullyWatched; }

private:
    std::shared_ptr<ads::IAdsFacade> _ads;
    bool _adRequested{};
};

}  // namespace ui
