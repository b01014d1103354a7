#include "device/NetworkChecker.h"

#include <algorithm>
#include <string>

#include "device/NativeNetworkChecker.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"

namespace device {

void NetworkChecker::Start() {
    CheckInternetConnection();
}

void NetworkChecker::Update() {
    _sinceLastPoll += engine::MainLoop::Current().GameClock().DeltaTime();
    // A little slack, so that frames of a fixed step that add up to the interval poll on time.
    if (_sinceLastPoll + 1e-6 < std::max(_connectionCheckInterval.get(), 1)) return;
    CheckInternetConnection();
}

void NetworkChecker::CheckInternetConnection() {
    _sinceLastPoll = 0.0;
    SetNetworkState(NativeNetworkChecker::IsEnabled());
}

void NetworkChecker::SetNetworkState(bool isConnected) {
    if (_networkState == isConnected) return;
    _networkState = isConnected;
    engine::Log::Info(std::string("NetworkStateChanged ") + (isConnected ? "True" : "False"));
    _networkStateChanged.Invoke(isConnected);
}

}  // namespace device
