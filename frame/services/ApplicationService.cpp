/*
 * Listens to the engine while the component is enabled and splits each boolean notification into
 * one of two events.
 */
#include "frame/services/ApplicationService.h"

#include "engine/core/AppLifecycle.h"

namespace frame {

void ApplicationService::OnEnable() {
    _pauseSubscription = engine::AppLifecycle::OnPause().Subscribe(
        [this](bool paused) { (paused ? _pause : _resume).Invoke(); });
    _focusSubscription = engine::AppLifecycle::OnFocus().Subscribe(
        [this](bool focused) { (focused ? _focus : _focusLost).Invoke(); });
}

void ApplicationService::OnDisable() {
    // The handlers capture a raw this, so they must not stay connected beyond the component's
    // life.
    _pauseSubscription.Disconnect();
    _focusSubscription.Disconnect();
}

}  // namespace frame
