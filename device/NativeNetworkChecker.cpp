/*
 * Answers from the replacement query when one is set, otherwise from the platform service, and
 * turns a std::exception from either into a logged false.
 */
#include "device/NativeNetworkChecker.h"

#include <exception>
#include <string>

#include "engine/android/AndroidServices.h"
#include "engine/core/Log.h"

namespace device {
namespace {

NativeNetworkChecker::Query& QuerySlot() {
    // Made on first use, so it does not depend on the order of static initialization; it starts
    // empty, which selects the platform.
    static NativeNetworkChecker::Query query;
    return query;
}

}  // namespace

bool NativeNetworkChecker::IsEnabled() {
    try {
        if (const auto& query = QuerySlot()) return query();
        // The platform's connectivity: Android's connectivity manager, or its desktop stand-in.
        const auto connectivity = engine::android::AndroidServices::Connectivity();
        // No service object counts as connected, unlike an exception.
        return connectivity ? connectivity->IsConnected() : true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("The network state cannot be read: ") + e.what());
        return false;
    }
}

void NativeNetworkChecker::SetQuery(Query query) {
    QuerySlot() = std::move(query);
}

}  // namespace device
