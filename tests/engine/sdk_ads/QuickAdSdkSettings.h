#pragma once
// Stand-in settings with quick, exact timings for tests: loads answer in 0.25 s, initialisation and
// each consent step in 0.125 s; a full-screen ad may close after 1 s and rewards after 2 s.

#include "engine/sdk/AdSdkSettings.h"

inline engine::sdk::AdSdkSettings QuickAdSdkSettings() {
    engine::sdk::AdSdkSettings s;
    s.consent.latency = 0.125;
    s.admob.initLatency = s.videoAds.initLatency = 0.125;
    for (auto* n : {&s.admob, &s.videoAds})
        for (auto& f : n->formats) f.latency = 0.25;
    s.presentation.closeDelay = 1.0;
    s.presentation.rewardDuration = 2.0;
    return s;
}
