#include "device/NetworkChecker.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Waits.h"
#include "device/NativeNetworkChecker.h"

namespace device {

void NetworkChecker::Start() {
    CheckInternetConnection().Forget();
}

engine::Task<void> NetworkChecker::CheckInternetConnection() {
    return Poll(engine::Handle<NetworkChecker>(this));
}

engine::Task<void> NetworkChecker::Poll(engine::Handle<NetworkChecker> self) {
    if (self->_polling) co_return;  // one loop per checker
    self->_polling = true;
    for (;;) {
        NetworkChecker* checker = self.TryGet();
        if (!checker) co_return;  // the scene went away
        checker->SetNetworkState(NativeNetworkChecker::IsEnabled());
        co_await engine::Delay(std::max(checker->_connectionCheckInterval.get(), 1), engine::ClockKind::Game);
    }
}

void NetworkChecker::SetNetworkState(bool isConnected) {
    if (_networkState.held() == isConnected) return;
    _networkState = isConnected;
    engine::Log::Info(std::string("NetworkStateChanged ") + (isConnected ? "True" : "False"));
    _networkStateChanged.Invoke(isConnected);
}

}  // namespace device
