/*
 * Plays the consent flow on the main loop with scripted delays and errors. An update moves the
 * status to Required or NotRequired unless an answer is already held; the form step then opens the
 * host's dialog, whose answer is stored and makes the status Obtained. Update before asking for
 * the form, since the form opens only for Required. Steps that outlast a call hold the SDK weakly,
 * and handlers are answered through its dispatcher.
 */
#include "engine/sdk/AdmobConsent.h"

#include <nlohmann/json.hpp>

#include "engine/core/MainLoop.h"
#include "engine/core/Preferences.h"
#include "engine/sdk/AdOverlayHost.h"
#include "engine/sdk/AdmobSdk.h"
#include "engine/sdk/AdsEventSink.h"
#include "engine/sdk/MainThreadHop.h"

namespace engine::sdk {
namespace {
constexpr const char* kObtained = "obtained";
constexpr const char* kAccepted = "accepted";
constexpr const char* kDeclined = "declined";

// The handler gets the error, or none, on the SDK's callback thread.
void Reply(AdmobSdk& sdk, const AdmobConsent::Handler& handler, std::optional<AdmobError> error) {
    // The handler and error are copied into the task because it may run after the caller has
    // returned.
    sdk.Dispatcher().Dispatch([handler, error] {
        if (handler) handler(error);
    });
}

// Runs the step on the main loop after the consent latency, while the SDK lives.
void AfterLatency(AdmobSdk& sdk, std::function<void(AdmobSdk&)> step) {
    MainLoop& loop = MainLoop::Current();
    loop.AddTimer(ClockKind::Real, loop.RealClock().Time() + sdk.Settings().consent.latency,
                  [weak = sdk.weak_from_this(), step = std::move(step)] {
                      // If the SDK is gone when the timer fires, the step is dropped and the app's
                      // handler is not called.
                      if (auto sdk = weak.lock()) step(*sdk);
                  });
}

void Report(const char* status, const std::string& message = {}) {
    nlohmann::json fields{{"status", status}};
    if (!message.empty()) fields["message"] = message;
    AdsEventSink::Raise("consent", fields);
}
}  // namespace

AdmobConsent::AdmobConsent(AdmobSdk& sdk, std::shared_ptr<Preferences> preferences)
    : _sdk(sdk), _preferences(std::move(preferences)) {
    // Only a stored obtained status is taken over; without preferences, or with other text, the
    // status stays Unknown until an update.
    if (_preferences && _preferences->GetString(StatusKey) == kObtained) {
        _status = static_cast<int>(Status::Obtained);
        const std::string choice = _preferences->GetString(ChoiceKey);
        // An unrecognised choice becomes None, yet the status remains Obtained and the form is not
        // shown again.
        _choice = static_cast<int>(choice == kAccepted   ? Choice::Accepted
                                   : choice == kDeclined ? Choice::Declined
                                                         : Choice::None);
    }
}

bool AdmobConsent::CanRequestAds() const {
    const Status s = status();
    // Obtained means that the user answered, not that they agreed: after a declined form this is
    // still true.
    return s == Status::Obtained || s == Status::NotRequired;
}

void AdmobConsent::RequestConsentInfoUpdate(RequestParameters parameters, Handler handler) {
    if (PostIfOffMainThread([weak = _sdk.weak_from_this(), parameters, handler] {
            if (auto sdk = weak.lock()) sdk->Consent().RequestConsentInfoUpdate(parameters, handler);
        }))
        return;
    // Recorded at once, before the latency, so lastRequest sees the tag even while the update is
    // pending or if it fails; -1 stands for no request yet.
    _lastUnderAgeTag = parameters.tagForUnderAgeOfConsent ? 1 : 0;
    AfterLatency(_sdk, [handler](AdmobSdk& sdk) {
        AdmobConsent& self = sdk.Consent();
        const auto& behaviour = sdk.Settings().consent;
        std::optional<AdmobError> error;
        // A scripted update error leaves the status untouched, so an answer restored from the
        // preferences still allows ad requests.
        if (!behaviour.updateError.empty()) {
            error = AdmobError{AdmobError::NetworkError, behaviour.updateError};
            Report("error", behaviour.updateError);
        } else if (self.status() == Status::Obtained) {
            Report(kObtained);
        } else {
            // An obtained answer never reaches this branch, so a repeated update cannot turn it
            // back into Required.
            self._status = static_cast<int>(behaviour.required ? Status::Required : Status::NotRequired);
            Report(behaviour.required ? "required" : "not_required");
        }
        Reply(sdk, handler, error);
    });
}

void AdmobConsent::LoadAndShowConsentFormIfRequired(Handler handler) {
    if (PostIfOffMainThread([weak = _sdk.weak_from_this(), handler] {
            if (auto sdk = weak.lock()) sdk->Consent().LoadAndShowConsentFormIfRequired(handler);
        }))
        return;
    // Unknown is also answered without an error, so asking for the form before any update shows
    // nothing.
    if (status() != Status::Required) return Reply(_sdk, handler, std::nullopt);
    AfterLatency(_sdk, [handler](AdmobSdk& sdk) {
        const std::string& formError = sdk.Settings().consent.formError;
        // Captures the step's locals by reference, so it may be called only inside this step and
        // must not be stored in the dialog's callback.
        auto fail = [&](const std::string& message) {
            Report("error", message);
            Reply(sdk, handler, AdmobError{AdmobError::InternalError, message});
        };
        if (!formError.empty()) return fail(formError);
        auto dialog = sdk.Host().OpenConsentDialog([weak = sdk.weak_from_this(), handler](bool accepted) {
            auto sdk = weak.lock();
            if (!sdk) return;
            sdk->Consent().Answer(accepted);
            Reply(*sdk, handler, std::nullopt);
        });
        // No dialog was opened, so the handler is answered here with an error instead of waiting
        // for a choice.
        if (!dialog) fail("The consent form is already on the screen.");
    });
}

void AdmobConsent::Answer(bool accepted) {
    // Both answers end in Obtained; only the choice tells them apart. With null preferences the
    // answer lasts as long as this object.
    _status = static_cast<int>(Status::Obtained);
    _choice = static_cast<int>(accepted ? Choice::Accepted : Choice::Declined);
    if (_preferences) {
        _preferences->SetString(StatusKey, kObtained);
        _preferences->SetString(ChoiceKey, accepted ? kAccepted : kDeclined);
    }
    Report(accepted ? kAccepted : kDeclined);
}

void AdmobConsent::Reset() {
    // The tag of the last request is kept, so lastRequest still answers after a reset.
    _status = static_cast<int>(Status::Unknown);
    _choice = static_cast<int>(Choice::None);
    if (_preferences) {
        _preferences->DeleteKey(StatusKey);
        _preferences->DeleteKey(ChoiceKey);
    }
}

}  // namespace engine::sdk
