#pragma once
// A hand-driven main loop with a scene, private data and preferences folders, both ad stand-ins on
// one overlay host with quick scripted timings, and a frame pump that lets the first network's
// callback thread finish after each frame so that every run sees the same order.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ads/AdsController.h"
#include "ads/GeneralAdSettings.h"
#include "engine/core/AppPaths.h"
#include "engine/core/LogCapture.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/sdk/AdOverlayHost.h"
#include "engine/sdk/AdSdkSettings.h"
#include "engine/sdk/AdmobSdk.h"
#include "engine/sdk/AdsEventSink.h"
#include "engine/sdk/VideoAdsSdk.h"
#include "engine/sdk_ads/QuickAdSdkSettings.h"
#include "support/FileFaults.h"

class AdsFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.125;

    AdsFixture() {
        engine::AppPaths::SetDataFolder(folder.path());
        _sink = engine::sdk::AdsEventSink::Subscribe(
            [this](const std::string& kind, const nlohmann::json& fields) {
                events.push_back({kind, fields, loop.RealClock().Time()});
            });
    }
    ~AdsFixture() override {
        _sink.Disconnect();
        if (facade) scene.Destroy(facade->gameObject());
        scene.ProcessDestroyed();
        admob.reset();
        videoAds.reset();
        engine::AppPaths::SetDataFolder({});
    }

    // The stand-ins' quick timings, with consent not required.
    static engine::sdk::AdSdkSettings QuickSettings() {
        auto s = QuickAdSdkSettings();
        s.consent.required = false;
        return s;
    }

    static ads::GeneralAdSettings TestAdSettings() {
        ads::GeneralAdSettings s;
        s.IsTestAds = true;
        s.AdCoolDown = 5.f;
        s.VideoAdsSettings.GameId = "1234567";
        return s;
    }

    void MakeSdks(engine::sdk::AdSdkSettings settings = QuickSettings()) {
        admob = std::make_shared<engine::sdk::AdmobSdk>(settings, preferences, host);
        videoAds = std::make_shared<engine::sdk::VideoAdsSdk>(settings, host);
    }

    // The facade on an object with its touch-blocking layer; the SDKs are made first when missing.
    ads::AdsController& MakeFacade(ads::GeneralAdSettings settings = TestAdSettings()) {
        if (!admob) MakeSdks();
        if (!blocking) {
            auto layer = scene.CreateGameObject("BlockingImage");
            blocking = layer->AddComponent<engine::CanvasGroup>();
            blocking->SetBlocksRaycasts(false);
        }
        auto object = scene.CreateGameObject("AdsController");
        facade = object->AddComponent<ads::AdsController>(std::move(settings), blocking,
                                                          ads::AdsController::Sdks{admob, videoAds});
        return *facade;
    }

    void Pump(double seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) Frame();
    }
    // Frames until the condition holds; false when it did not within the time.
    template <class Predicate>
    bool PumpUntil(Predicate done, double maxSeconds = 30.0) {
        for (double t = 0; t < maxSeconds && !done(); t += kFrame) Frame();
        return done();
    }
    void Frame() {
        loop.Step(kFrame);
        if (admob) admob->WaitForCallbacks();
    }

    // Closes the full-screen ad on the screen as the user would, once its close button is up.
    void CloseAd() {
        auto session = host->CurrentFullScreen();
        ASSERT_TRUE(session) << "no full-screen ad on the screen";
        for (int i = 0; i < 1000 && !session->CanClose(); ++i) Frame();
        ASSERT_TRUE(session->Close());
        Pump(0.25);
    }

    struct Event {
        std::string kind;
        nlohmann::json fields;
        double realTime;
    };
    int CountEvents(const std::string& kind, const std::string& format = {}) const {
        int n = 0;
        for (const auto& e : events)
            if (e.kind == kind && (format.empty() || e.fields.value("format", "") == format)) ++n;
        return n;
    }
    std::vector<double> EventTimes(const std::string& kind, const std::string& format) const {
        std::vector<double> times;
        for (const auto& e : events)
            if (e.kind == kind && e.fields.value("format", "") == format) times.push_back(e.realTime);
        return times;
    }

    engine::LogCapture log;
    engine::MainLoop loop;
    engine::Scene scene{&loop};
    testsupport::TempFolder folder;
    std::shared_ptr<engine::Preferences> preferences =
        std::make_shared<engine::Preferences>(folder / "prefs.json");
    std::shared_ptr<engine::sdk::AdOverlayHost> host = std::make_shared<engine::sdk::AdOverlayHost>();
    std::shared_ptr<engine::sdk::AdmobSdk> admob;
    std::shared_ptr<engine::sdk::VideoAdsSdk> videoAds;
    engine::Handle<engine::CanvasGroup> blocking;
    engine::Handle<ads::AdsController> facade;
    std::vector<Event> events;

private:
    engine::Connection _sink;
};
