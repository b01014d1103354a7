#pragma once
// Loads the first network's native ads one at a time and hands each to the ad card that registered
// last among those waiting. A loaded ad waits in the queue until a card registers; the next load
// starts when an ad has been handed over (or after a failure's back-off), so at most
// NativePoolSize ads wait ahead.

#include <deque>
#include <list>
#include <memory>
#include <string>

#include "ads/contracts/RequestRetryDelayer.h"
#include "engine/scene/Handle.h"
#include "engine/sdk/AdmobTypes.h"
#include "engine/tasks/Task.h"

namespace engine::sdk {
class AdmobNativeAd;
class AdmobNativeAdLoader;
}  // namespace engine::sdk

namespace ads::admob {

class AdmobController;
class NativeComponentsContainer;

class NativeAdController : public std::enable_shared_from_this<NativeAdController> {
public:
    NativeAdController(std::string adId, std::weak_ptr<AdmobController> admobController);

    void LoadAd();
    void AddFreeContainer(engine::Handle<NativeComponentsContainer> container);
    // No effect when the card is not waiting.
    void RemoveFreeContainer(const NativeComponentsContainer& container);
    void SetFreeFillToFreeContainer();

    // Main loop (the loader's events are moved here before they run).
    void OnLoaded(std::shared_ptr<engine::sdk::AdmobNativeAd> nativeAd);
    void OnFailedToLoad(const engine::sdk::AdmobError& error);

    bool HasFreeLoadedNativeAd() const { return !_freeLoadedNative.empty(); }
    std::size_t FreeContainerCount() const { return _freeContainers.size(); }
    bool IsLoading() const { return _isLoading; }
    bool IsRecieveNoFill() const { return _isRecieveNoFill; }

private:
    static engine::Task<void> LoadAfterBackOff(std::weak_ptr<NativeAdController> weak,
                                               engine::Task<void> wait);

    RequestRetryDelayer _retryDelayer{3};
    std::list<engine::Handle<NativeComponentsContainer>> _freeContainers;
    std::deque<std::shared_ptr<engine::sdk::AdmobNativeAd>> _freeLoadedNative;
    std::string _adId;
    std::weak_ptr<AdmobController> _admobController;
    bool _isLoading = false;
    bool _isRecieveNoFill = false;
    std::shared_ptr<engine::sdk::AdmobNativeAdLoader> _loader;
};

}  // namespace ads::admob
