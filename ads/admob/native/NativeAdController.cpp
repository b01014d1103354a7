/*
 * Matches waiting ad cards with loaded native ads, keeping a queue of each and trying to pair them
 * whenever either gains an entry. LoadAd checks every condition itself, so the handover and the
 * back-off both call it freely, and a call that fails a check is dropped, not remembered. The
 * loader's events reach OnLoaded and OnFailedToLoad through the main loop, where the queues and
 * flags are changed.
 */
#include "ads/admob/native/NativeAdController.h"

#include <nlohmann/json.hpp>

#include "ads/admob/AdmobController.h"
#include "ads/admob/MainLoopHandoff.h"
#include "ads/admob/native/NativeComponentsContainer.h"
#include "engine/core/Log.h"
#include "engine/sdk/AdmobNativeAd.h"
#include "engine/sdk/AdmobNativeAdLoader.h"
#include "engine/sdk/AdmobSdk.h"
#include "engine/sdk/AdsEventSink.h"
#include "engine/tasks/Waits.h"

namespace ads::admob {

using engine::sdk::AdmobError;
using engine::sdk::AdmobNativeAd;

NativeAdController::NativeAdController(std::string adId, std::weak_ptr<AdmobController> admobController)
    : _adId(std::move(adId)), _admobController(std::move(admobController)) {}

void NativeAdController::LoadAd() {
    if (_adId.empty()) return;
    auto owner = _admobController.lock();
    if (!owner || !owner->IsInitialized() || _isLoading || _isRecieveNoFill) return;
    // The cast to an unsigned type needs the clamp: -1 would become a huge limit, whereas now a
    // negative setting acts like 0 and no ad is requested.
    if (_freeLoadedNative.size() >= static_cast<std::size_t>(std::max(0, owner->Parameters.NativePoolSize)))
        return;
    // Stays set until OnLoaded or OnFailedToLoad runs, so a second call cannot replace the loader
    // while its request is pending.
    _isLoading = true;
    engine::sdk::AdsEventSink::Raise("ad_request",
                                     {{"format", "native"}, {"network", engine::sdk::AdmobSdk::NetworkName}});

    _loader = owner->Sdk().CreateNativeAdLoader(_adId);
    // The controller owns the loader, so handlers holding a shared pointer back to it would keep
    // both alive.
    std::weak_ptr<NativeAdController> weak = weak_from_this();
    _loader->OnNativeAdLoaded().Subscribe([weak](const std::shared_ptr<AdmobNativeAd>& ad) {
        PostToMainLoop(weak, [ad](NativeAdController& self) { self.OnLoaded(ad); });
    }).Release();
    _loader->OnAdFailedToLoad().Subscribe([weak](const AdmobError& error) {
        PostToMainLoop(weak, [error](NativeAdController& self) { self.OnFailedToLoad(error); });
    }).Release();
    _loader->LoadAd({});
}

void NativeAdController::OnLoaded(std::shared_ptr<AdmobNativeAd> nativeAd) {
    // Must be cleared before the pairing below, which ends in LoadAd and would request nothing
    // while the flag is set.
    _isLoading = false;
    _retryDelayer.Reset();
    _freeLoadedNative.push_back(std::move(nativeAd));
    SetFreeFillToFreeContainer();
}

void NativeAdController::OnFailedToLoad(const AdmobError& error) {
    _isLoading = false;
    engine::Log::Info("Admob native ad LoadAdError message is " + error.message);
    if (error.code == AdmobError::NoFill) {
        _isRecieveNoFill = true;  // no more native ads in this run
        return;
    }
    // Wait counts the failure at once. The loading flag is already clear, so another caller may
    // load during the delay; the delayed LoadAd then checks the flag and the queue again.
    LoadAfterBackOff(weak_from_this(), _retryDelayer.Wait()).Forget();
}

engine::Task<void> NativeAdController::LoadAfterBackOff(std::weak_ptr<NativeAdController> weak,
                                                        engine::Task<void> wait) {
    co_await wait;
    co_await engine::YieldFrame();
    if (auto self = weak.lock()) self->LoadAd();
}

void NativeAdController::AddFreeContainer(engine::Handle<NativeComponentsContainer> container) {
    if (!container) return;
    _freeContainers.push_back(container);
    SetFreeFillToFreeContainer();
}

// Removes every entry of this card, should it have registered twice, and drops handles of
// destroyed cards in the same pass.
void NativeAdController::RemoveFreeContainer(const NativeComponentsContainer& container) {
    _freeContainers.remove_if(
        [&](const engine::Handle<NativeComponentsContainer>& h) { return h.Owner() == &container || !h; });
}

void NativeAdController::SetFreeFillToFreeContainer() {
    // Cards destroyed before they could unregister leave the list here.
    _freeContainers.remove_if([](const engine::Handle<NativeComponentsContainer>& h) { return !h; });
    if (_freeContainers.empty() || _freeLoadedNative.empty()) return;
    // The newest card gets the oldest ad, one pair per call: with cards A, B and ads 1, 2 waiting,
    // B gets 1.
    auto container = _freeContainers.back();
    _freeContainers.pop_back();
    auto ad = _freeLoadedNative.front();
    _freeLoadedNative.pop_front();
    // Both entries have left their queues by now, so neither is handed out again if SetFill
    // throws. The exception stops here and the next load still starts.
    try {
        container->SetFill(ad);
    } catch (...) {
        engine::Log::Exception(std::current_exception());
    }
    LoadAd();
}

}  // namespace ads::admob
