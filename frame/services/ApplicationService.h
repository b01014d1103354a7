/*
 * Holds the events that listeners reach through IApplicationService and the connections that feed
 * them. The events live as long as the component, the connections from OnEnable to OnDisable, so a
 * listener can stay subscribed while the component is disabled.
 */
#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "frame/services/IApplicationService.h"

namespace frame {

// Turns the engine's pause and focus notifications into the app's four events.
class ApplicationService final : public engine::ComponentT<ApplicationService>, public IApplicationService {
public:
    ApplicationService() = default;

    engine::Event<>& ApplicationPause() override { return _pause; }
    engine::Event<>& ApplicationResume() override { return _resume; }
    engine::Event<>& ApplicationFocus() override { return _focus; }
    engine::Event<>& ApplicationFocusLost() override { return _focusLost; }

    void OnEnable() override;
    void OnDisable() override;

private:
    // paused = true raises _pause and false _resume; focused = true raises _focus and false
    // _focusLost.
    engine::Event<> _pause, _resume, _focus, _focusLost;
    engine::Connection _pauseSubscription{};
    engine::Connection _focusSubscription{};
};

}  // namespace frame
