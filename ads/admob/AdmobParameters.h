#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "ads/admob/AdmobKeys.h"

namespace ads::admob {

// The first network's settings asset: the production units and the native-ad settings.
struct AdmobParameters {
    AdmobKeys Keys;
    // The most loaded native ads kept waiting for a card.
    int NativePoolSize = 1;
    // The layers (bit mask) whose colliders block clicks on native ad elements.
    int NativeDisablerLayer = 0;

    static AdmobParameters FromJson(const nlohmann::json& json, const std::string& source);
};

}  // namespace ads::admob
