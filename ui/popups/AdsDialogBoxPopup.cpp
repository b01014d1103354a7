#include "ui/popups/AdsDialogBoxPopup.h"

#include "engine/di/Container.h"
#include "engine/scene/KeepAlive.h"
#include "ui/popups/AdsControllerFacade.h"

namespace ui {

void AdsDialogBoxPopup::Inject(engine::IInjector& injector) {
    BasePopup::Inject(injector);
    if (auto* container = dynamic_cast<engine::Container*>(&injector))
        _ads = container->TryResolve<ads::IAdsFacade>();
    if (!_ads) _ads = std::make_shared<AdsControllerFacade>();
}

void AdsDialogBoxPopup::Awake() {
    const engine::Handle<AdsDialogBoxPopup> self(this);
    Listen(watchAdsButton, [self] {
        if (self) self->ShowAd();
    });
    Listen(closeButton, [self] {
        if (self && !self->_adRequested) self->Close().Forget();
    });
}

void AdsDialogBoxPopup::ShowAd() {
    // A second tap would be refused by the facade's gate at once and close the popup as if the
    // running ad had been watched.
    if (_adRequested || IsClosing()) return;
    _adRequested = true;
    if (!_ads) _ads = std::make_shared<AdsControllerFacade>();
    _ads->ShowRewardAd([self = engine::KeepAlive(*this)](ads::AdsResult) {
        if (!self) return;
        self->WasAdFullyWatched = true;
        self->Close().Forget();
    });
}

void AdsDialogBoxPopup::OnAdWatched(bool wasWatched) {
    WasAdFullyWatched = wasWatched;
    Close().Forget();
}

}  // namespace ui
