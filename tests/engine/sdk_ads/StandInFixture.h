#pragma once
// A main loop, a private preferences file and both ad stand-ins sharing one overlay host, with a
// frame pump that lets the first network's callback thread finish after every frame, so that each
// test sees the same frame-by-frame order on every run.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/MainLoop.h"
#include "engine/core/Preferences.h"
#include "engine/sdk/AdOverlayHost.h"
#include "engine/sdk/AdSdkSettings.h"
#include "engine/sdk/AdmobSdk.h"
#include "engine/sdk/AdsEventSink.h"
#include "engine/sdk/VideoAdsSdk.h"
#include "engine/sdk_ads/QuickAdSdkSettings.h"
#include "support/FileFaults.h"

class StandInFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.125;

    StandInFixture() {
        _sink = engine::sdk::AdsEventSink::Subscribe(
            [this](const std::string& kind, const nlohmann::json& fields) {
                events.push_back(kind + " " + fields.dump());
            });
    }

    static engine::sdk::AdSdkSettings QuickSettings() { return QuickAdSdkSettings(); }

    void MakeSdks(engine::sdk::AdSdkSettings settings = QuickSettings()) {
        admob.reset();
        videoAds.reset();
        admob = std::make_shared<engine::sdk::AdmobSdk>(settings, preferences, host);
        videoAds = std::make_shared<engine::sdk::VideoAdsSdk>(settings, host);
    }

    // A new start of the app: fresh stand-ins and screen, the same preferences.
    void Restart(engine::sdk::AdSdkSettings settings = QuickSettings()) {
        admob.reset();
        videoAds.reset();
        host = std::make_shared<engine::sdk::AdOverlayHost>();
        MakeSdks(std::move(settings));
    }

    void Pump(double seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) Frame();
    }
    void Frame() {
        loop.Step(kFrame);
        if (admob) admob->WaitForCallbacks();
    }

    bool Saw(const std::string& fragment) const {
        for (const auto& e : events)
            if (e.find(fragment) != std::string::npos) return true;
        return false;
    }

    engine::MainLoop loop;
    testsupport::TempFolder folder;
    std::shared_ptr<engine::Preferences> preferences =
        std::make_shared<engine::Preferences>(folder / "prefs.json");
    std::shared_ptr<engine::sdk::AdOverlayHost> host = std::make_shared<engine::sdk::AdOverlayHost>();
    std::shared_ptr<engine::sdk::AdmobSdk> admob;
    std::shared_ptr<engine::sdk::VideoAdsSdk> videoAds;
    std::vector<std::string> events;

private:
    engine::Connection _sink;
};
