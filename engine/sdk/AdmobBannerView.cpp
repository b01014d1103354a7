/*
 * Keeps the overlay host's strip in step with one banner's state. LoadAd asks the SDK for a
 * delayed answer; on success the view becomes loaded, Refresh passes its state to the host, and
 * the event goes out through the dispatcher. Calls made off the main thread post themselves there
 * first, so the state flags change on that thread alone.
 */
#include "engine/sdk/AdmobBannerView.h"

#include "engine/core/MainLoop.h"
#include "engine/sdk/AdOverlayHost.h"
#include "engine/sdk/AdmobSdk.h"
#include "engine/sdk/MainThreadHop.h"

namespace engine::sdk {
AdmobBannerView::AdmobBannerView(std::shared_ptr<AdmobSdk> sdk, std::string unitId, AdmobAdSize size,
                                 AdmobAdPosition position)
    : _sdk(std::move(sdk)), _unitId(std::move(unitId)), _size(size), _position(position) {}

AdmobBannerView::~AdmobBannerView() {
    if (!_destroyed && MainLoop::OnMainThread()) _sdk->Host().RemoveBanner(this);
}

void AdmobBannerView::LoadAd(const AdmobAdRequest& request) {
    if (PostIfOffMainThread([self = shared_from_this(), request] { self->LoadAd(request); })) return;
    if (_destroyed) return;
    // A weak pointer lets a view that was dropped during the latency die; like a destroyed one, it
    // then reports nothing.
    std::weak_ptr<AdmobBannerView> weak = weak_from_this();
    _sdk->ScheduleLoad(AdFormat::Banner, _unitId, [weak](std::optional<AdmobError> error) {
        auto self = weak.lock();
        if (!self || self->_destroyed) return;
        if (error) {
            self->_sdk->Dispatcher().Dispatch([self, e = *error] { self->_failedEvent.Invoke(e); });
            return;
        }
        // Must come before Refresh, which returns early until this is set; Show and Hide before
        // the load therefore only record the choice.
        self->_loaded = true;
        self->Refresh();
        self->_sdk->Dispatcher().Dispatch([self] { self->_loadedEvent.Invoke(); });
    });
}

void AdmobBannerView::Show() {
    if (PostIfOffMainThread([self = shared_from_this()] { self->Show(); })) return;
    _hidden = false;
    Refresh();
}

void AdmobBannerView::Hide() {
    if (PostIfOffMainThread([self = shared_from_this()] { self->Hide(); })) return;
    _hidden = true;
    Refresh();
}

void AdmobBannerView::Destroy() {
    if (PostIfOffMainThread([self = shared_from_this()] { self->Destroy(); })) return;
    if (_destroyed) return;
    _destroyed = true;
    _sdk->Host().RemoveBanner(this);
}

void AdmobBannerView::Refresh() {
    if (_destroyed || !_loaded) return;
    // A hidden banner stays with the host, marked not visible, so Show can bring it back without a
    // new load.
    _sdk->Host().SetBanner(this, {AdmobSdk::NetworkName, _unitId, IsVisible()});
}

}  // namespace engine::sdk
