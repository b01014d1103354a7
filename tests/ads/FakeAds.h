/*
 * Lets a test play the part of the ad network: it sets loaded, has the code under test call ShowAd
 * through the interface, then ends the show with Finish, so the result arrives when the test
 * chooses. Between those two calls the callback waits in pending. The counters and the optional
 * trace record what the caller did, and the banner raises its loaded event only when the test
 * calls Load.
 */
#pragma once
// Ad objects that the test loads and finishes by hand, for the waterfalls.

#include <string>
#include <vector>

#include "ads/contracts/IAppOpenAd.h"
#include "ads/contracts/IBannerAd.h"
#include "ads/contracts/IInterAd.h"
#include "ads/contracts/IRewardAd.h"

template <class Interface>
class FakeFullScreenAd : public Interface {
public:
    explicit FakeFullScreenAd(std::string name, std::vector<std::string>* trace = nullptr)
        : name(std::move(name)), _trace(trace) {}

    void ShowAd(ads::AdsCallback callback) override {
        if (_trace) _trace->push_back("show " + name);
        ++shows;
        if (!loaded) {
            if (callback) callback(ads::AdsResult::NotReady);
            return;
        }
        pending = std::move(callback);
    }
    bool IsLoaded() const override { return loaded; }
    // Counts the request only; loaded stays as the test set it.
    void LoadAd() override { ++loads; }
    void AbandonShow() override {
        ++abandons;
        Finish(ads::AdsResult::Error);
    }

    // Ends the show on the screen.
    void Finish(ads::AdsResult result) {
        // Emptied before the call, so a callback that starts another show can store a new pending
        // without it being wiped afterwards.
        auto callback = std::move(pending);
        pending = nullptr;
        if (callback) callback(result);
    }

    std::string name;
    bool loaded = false;
    int shows = 0;
    int loads = 0;
    int abandons = 0;
    ads::AdsCallback pending;

private:
    // Not owned, so it must outlive the fake. Several fakes can share one vector to show the order
    // of their shows.
    std::vector<std::string>* _trace;
};

using FakeInterAd = FakeFullScreenAd<ads::IInterAd>;
using FakeRewardAd = FakeFullScreenAd<ads::IRewardAd>;
using FakeAppOpenAd = FakeFullScreenAd<ads::IAppOpenAd>;

class FakeBannerAd : public ads::IBannerAd {
public:
    engine::Event<ads::IBannerAd&>& OnLoadedEvent() override { return _loaded; }
    void Show() override { visible = true; }
    void Hide() override { visible = false; }
    void Load() { _loaded.Invoke(*this); }

    bool visible = false;

private:
    engine::Event<ads::IBannerAd&> _loaded;
};
