#pragma once
#include <functional>
#include <optional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/sdk/AdmobTypes.h"

namespace engine::sdk {
class AdmobSdk;
}

namespace ads::admob {

// Runs the consent step once per start: the consent information update, then the consent form when
// it is required. Its callback is called exactly once, on the main thread in a frame's update, when
// the step has ended, whether it succeeded or not.
class ConsentFormRequester final : public engine::ComponentT<ConsentFormRequester> {
public:
    explicit ConsentFormRequester(std::shared_ptr<engine::sdk::AdmobSdk> sdk = nullptr)
        : _sdk(std::move(sdk)) {}
    // A copy is a fresh requester of the same SDK.

    void RequestConsent(std::function<void()> consentCallback);
    void SetDirtyNeedInvokeCallback() { _needInvokeCallback = true; }

    // Main loop (the SDK's handlers are moved here before they run).
    void OnConsentInfoUpdated(std::optional<engine::sdk::AdmobError> formError);
    void OnConsentFormDissmised(std::optional<engine::sdk::AdmobError> formError);

    void Update() override;

private:
    engine::sdk::AdmobSdk& Sdk();

    std::shared_ptr<engine::sdk::AdmobSdk> _sdk;
    bool _needInvokeCallback{false};
    engine::Event<> _callback;
};

}  // namespace ads::admob
