#include "ads/admob/ConsentFormRequester.h"

#include <source_location>

#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/sdk/AdmobSdk.h"
#include "engine/sdk/Analytics.h"

namespace ads::admob {
namespace {

// The SDK's handler, moved whole to the main loop; dropped when the requester is gone by then.
auto OnMainLoop(engine::Handle<ConsentFormRequester> requester,
                void (ConsentFormRequester::*step)(std::optional<engine::sdk::AdmobError>)) {
    return [requester, step](std::optional<engine::sdk::AdmobError> error) {
        engine::MainLoop::Current().Post([requester, step, error] {
            if (auto* self = requester.TryGet()) (self->*step)(error);
        });
    };
}

std::string Where(const std::source_location& at = std::source_location::current()) {
    return std::string(at.function_name()) + " at " + at.file_name() + ":" + std::to_string(at.line());
}

}  // namespace

engine::sdk::AdmobSdk& ConsentFormRequester::Sdk() {
    if (!_sdk) _sdk = engine::sdk::AdmobSdk::Shared();
    return *_sdk;
}

void ConsentFormRequester::RequestConsent(std::function<void()> consentCallback) {
    // The callbacks stay until the consent step has answered them all.
    if (consentCallback) _callback.Subscribe(std::move(consentCallback)).Release();
    Sdk().Consent().RequestConsentInfoUpdate({.tagForUnderAgeOfConsent = false},
                                             OnMainLoop(this, &ConsentFormRequester::OnConsentInfoUpdated));
}

void ConsentFormRequester::OnConsentInfoUpdated(std::optional<engine::sdk::AdmobError> formError) {
    if (formError) {
        SetDirtyNeedInvokeCallback();
        engine::Log::Error(formError->message);
        return;
    }
    Sdk().Consent().LoadAndShowConsentFormIfRequired(
        OnMainLoop(this, &ConsentFormRequester::OnConsentFormDissmised));
}

void ConsentFormRequester::OnConsentFormDissmised(std::optional<engine::sdk::AdmobError> formError) {
    SetDirtyNeedInvokeCallback();
    if (!formError) return;
    engine::Log::Error(formError->message);
    engine::Analytics::ReportError(formError->message, Where());
}

void ConsentFormRequester::Update() {
    if (!_needInvokeCallback) return;
    _needInvokeCallback = false;
    // Cleared before the call: the callback runs once even if it asks for consent again.
    engine::Event<> callback = std::move(_callback);
    _callback.Clear();
    callback.Invoke();
}

}  // namespace ads::admob
