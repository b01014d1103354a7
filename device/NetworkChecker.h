#pragma once
// Polls the connection once per interval of game time (the poll stands still while game time is
// paused, during a full-screen ad) and raises OnNetworkStateChanged with each change. The state is
// unknown until the first poll, so a start without a connection counts as a change too and the
// overlay can tell the user at once.

#include <optional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/tasks/Task.h"

namespace device {

class NetworkChecker final : public engine::ComponentT<NetworkChecker> {
public:
    engine::Value<int> _connectionCheckInterval{this, "_connectionCheckInterval", 1};

    // Connected at the last poll (false before the first).
    bool NetworkState() const { return _networkState.value_or(false); }
    bool HasPolled() const { return _networkState.has_value(); }
    engine::Event<bool>& OnNetworkStateChanged() { return _networkStateChanged; }

    // Polls for the life of the component.
    engine::Task<void> CheckInternetConnection();

    void Start() override;

private:
    void SetNetworkState(bool isConnected);
    static engine::Task<void> Poll(engine::Handle<NetworkChecker> self);

    engine::NotCopied<std::optional<bool>> _networkState;
    engine::Event<bool> _networkStateChanged;
    engine::NotCopied<bool> _polling{false};
};

}  // namespace device
