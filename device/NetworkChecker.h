#pragma once
// Polls the connection on its first frame and then once per interval of game time, counted frame by
// frame (the count stands still while game time is paused, during a full-screen ad, and nothing is left
// waiting when the scene ends) and raises OnNetworkStateChanged with each change. The state is
// unknown until the first poll, so a start without a connection counts as a change too and the
// overlay can tell the user at once.

#include <optional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"

namespace device {

class NetworkChecker final : public engine::ComponentT<NetworkChecker> {
public:
    engine::Value<int> _connectionCheckInterval{this, "_connectionCheckInterval", 1};

    // Connected at the last poll (false before the first).
    bool NetworkState() const { return _networkState.value_or(false); }
    bool HasPolled() const { return _networkState.has_value(); }
    engine::Event<bool>& OnNetworkStateChanged() { return _networkStateChanged; }

    // Asks for the connection now; the component does so on its first frame and then once per interval.
    void CheckInternetConnection();

    void Start() override;
    void Update() override;

private:
    void SetNetworkState(bool isConnected);

    std::optional<bool> _networkState{};
    engine::Event<bool> _networkStateChanged;
    // Game seconds since the last poll.
    double _sinceLastPoll{0.0};
};

}  // namespace device
