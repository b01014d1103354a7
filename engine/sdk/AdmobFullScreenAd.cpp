/*
 * Shows one loaded ad through a session opened on the overlay host and passes the session's events
 * on to the app. Show hops to the main thread, ShowOnMain checks the preconditions and opens the
 * session, and either the opened event or Fail answers. App handlers go through the SDK's
 * dispatcher, while AdsEventSink gets its record directly.
 */
#include "engine/sdk/AdmobFullScreenAd.h"

#include <nlohmann/json.hpp>

#include "engine/core/MainLoop.h"
#include "engine/sdk/AdOverlayHost.h"
#include "engine/sdk/AdmobSdk.h"
#include "engine/sdk/AdsEventSink.h"
#include "engine/sdk/MainThreadHop.h"

namespace engine::sdk {

AdmobFullScreenAd::AdmobFullScreenAd(std::shared_ptr<AdmobSdk> sdk, AdFormat format, std::string unitId)
    : _sdk(std::move(sdk)), _format(format), _unitId(std::move(unitId)) {}

AdmobFullScreenAd::~AdmobFullScreenAd() = default;

bool AdmobFullScreenAd::CanShowAd() const {
    return !_shown && !_destroyed && _sdk->IsOnline();
}

void AdmobFullScreenAd::Show() {
    Show(nullptr);
}

void AdmobFullScreenAd::Show(std::function<void(const AdmobReward&)> onUserEarnedReward) {
    // The lambda copies the handler, so the original is still intact for the move below when no
    // hop is needed.
    if (PostIfOffMainThread([self = shared_from_this(), cb = onUserEarnedReward] { self->ShowOnMain(cb); }))
        return;
    ShowOnMain(std::move(onUserEarnedReward));
}

void AdmobFullScreenAd::ShowOnMain(std::function<void(const AdmobReward&)> onReward) {
    if (_destroyed) return Fail("The ad has been destroyed.");
    if (!_sdk->IsOnline()) return Fail("Network error: the device is offline.");
    // The order matters: a destroyed or offline refusal leaves the ad unused, but from this
    // exchange on it counts as shown, even when a check below fails.
    if (_shown.exchange(true)) return Fail("The ad has already been shown.");
    const auto& settings = _sdk->Settings();
    if (settings.admob.format(_format).showFails) return Fail("Scripted display failure.");

    FullScreenAdSession::Options options;
    options.network = AdmobSdk::NetworkName;
    options.format = _format;
    options.unitId = _unitId;
    options.rewarded = _format == AdFormat::Rewarded;
    options.presentation = settings.presentation;
    _session = _sdk->Host().OpenFullScreen(std::move(options));
    if (!_session) return Fail("Another full-screen ad is on the screen.");

    const nlohmann::json fields{{"network", AdmobSdk::NetworkName}, {"format", AdFormatName(_format)}};
    AdsEventSink::Raise("ad_show", fields);
    // The ad owns the session, so handlers that held the ad strongly would form a cycle and keep
    // both alive.
    std::weak_ptr<AdmobFullScreenAd> weak = weak_from_this();
    _session->OnRewardEarned().Subscribe([weak, fields, onReward] {
        auto self = weak.lock();
        if (!self || self->_destroyed) return;
        AdsEventSink::Raise("ad_reward", fields);
        if (onReward) self->_sdk->Dispatcher().Dispatch([onReward] { onReward(AdmobReward{}); });
    }).Release();
    _session->OnClosed().Subscribe([weak, fields] {
        auto self = weak.lock();
        if (!self || self->_destroyed) return;
        AdsEventSink::Raise("ad_closed", fields);
        self->_sdk->Dispatcher().Dispatch([self] { self->_closed.Invoke(); });
    }).Release();
    _sdk->Dispatcher().Dispatch([self = shared_from_this()] { self->_opened.Invoke(); });
}

// Nothing is thrown to the caller of Show; each cause arrives as InternalError, told apart by the
// message alone.
void AdmobFullScreenAd::Fail(const std::string& message) {
    AdsEventSink::Raise(
        "ad_show_failed",
        {{"network", AdmobSdk::NetworkName}, {"format", AdFormatName(_format)}, {"message", message}});
    _sdk->Dispatcher().Dispatch([self = shared_from_this(), message] {
        self->_failed.Invoke(AdmobError{AdmobError::InternalError, message});
    });
}

void AdmobFullScreenAd::DismissSession() {
    if (_session) _session->Dismiss();
}

void AdmobFullScreenAd::Destroy() {
    // The flag is set before the dismissal, so the session handlers drop anything raised by it;
    // the exchange makes a second call do nothing.
    if (_destroyed.exchange(true)) return;
    if (PostIfOffMainThread([self = shared_from_this()] { self->DismissSession(); })) return;
    DismissSession();
}

}  // namespace engine::sdk
