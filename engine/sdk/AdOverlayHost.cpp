#include "engine/sdk/AdOverlayHost.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/sdk/AdOverlayWidgets.h"
#include "engine/sdk/AdsEventSink.h"
#include "engine/sdk/FullScreenAdView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/SafeAreaFitter.h"

namespace engine::sdk {

namespace {
// Every live host, for the back key; main thread only.
std::vector<AdOverlayHost*>& LiveHosts() {
    // Built on first use. The host constructor calls this, so the list is complete before the
    // static in Shared() is, and static destruction drops that pointer first, while the list still
    // exists.
    static std::vector<AdOverlayHost*> hosts;
    return hosts;
}
}  // namespace

AdOverlayHost::AdOverlayHost() {
    LiveHosts().push_back(this);
}

AdOverlayHost::~AdOverlayHost() {
    auto& hosts = LiveHosts();
    hosts.erase(std::remove(hosts.begin(), hosts.end(), this), hosts.end());
}

bool AdOverlayHost::HandleBackKey() {
    // The local pointer keeps the session alive through Close(), whose handler resets _fullScreen.
    // An ad that may not close yet still takes the key.
    if (auto ad = CurrentFullScreen()) {
        if (ad->CanClose()) ad->Close();
        return true;
    }
    return static_cast<bool>(CurrentConsentDialog());
}

bool AdOverlayHost::AnyHandlesBackKey() {
    // A copy: closing an ad may destroy a host.
    const std::vector<AdOverlayHost*> hosts = LiveHosts();
    // Hosts are asked in order of construction. Closing an ad makes HandleBackKey return true, so
    // the loop ends before it could use a copied pointer to a host that has just gone.
    for (AdOverlayHost* host : hosts)
        if (host->HandleBackKey()) return true;
    return false;
}

std::shared_ptr<AdOverlayHost> AdOverlayHost::Shared() {
    static auto host = std::make_shared<AdOverlayHost>();
    return host;
}

void AdOverlayHost::AttachScene(Scene& scene) {
    // Attaching again to the scene that holds the live root does nothing; once that root is
    // destroyed, the same scene gets a new one.
    if (auto* root = _root.TryGet(); root && &root->scene() == &scene) return;
    _root = scene.CreateGameObject("AdStandInOverlay");
    // Above everything the app draws, its popups and overlays included.
    _root->AddComponent<Canvas>()->SetSortingOrder(SortingOrder);
    // Scaled as the app's root canvas is: the 1080 × 1920 reference fits whatever the screen's shape.
    auto scaler = _root->AddComponent<CanvasScaler>();
    scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    scaler->SetFitSafeArea(true);
    // Created before any ad or form, so those become later siblings and draw over the banners.
    _bannerArea = scene.CreateGameObject("BannerArea", _root.Get());
    _bannerArea->rectTransform().StretchToParent();
    _bannerArea->AddComponent<SafeAreaFitter>();
    for (auto& banner : _banners) DrawBanner(banner);
    if (auto session = CurrentFullScreen()) FullScreenAdView::Build(*_root, session);
    if (auto dialog = CurrentConsentDialog()) DrawConsentDialog(dialog);
}

void AdOverlayHost::DrawConsentDialog(const std::shared_ptr<ConsentDialogSession>& session) {
    // Without a scene the session simply stays open, and code can still answer it.
    auto* root = _root.TryGet();
    if (!root) return;
    auto view = AdOverlayWidgets::BuildConsentDialog(*root, session);
    // The handler holds only the view's handle, not the host, and TryGet covers a view that went
    // away with its scene.
    session->OnClosed()
        .Subscribe([view] {
            if (auto* v = view.TryGet()) v->scene().Destroy(*v);
        })
        .Release();
}

bool AdOverlayHost::HasScene() const {
    return static_cast<bool>(_root);
}

std::shared_ptr<FullScreenAdSession> AdOverlayHost::OpenFullScreen(FullScreenAdSession::Options options) {
    if (_fullScreen && _fullScreen->IsOpen()) return nullptr;
    _fullScreen = FullScreenAdSession::Open(std::move(options));
    // A second reference, because a listener may close the ad during Invoke and so clear
    // _fullScreen before the return.
    auto session = _fullScreen;
    if (auto* root = _root.TryGet()) FullScreenAdView::Build(*root, session);
    // A closed ad leaves the screen, and with it what its handlers hold.
    session->OnClosed()
        .Subscribe([this, weak = std::weak_ptr<FullScreenAdSession>(session)] {
            // The weak pointer avoids a cycle through the session's own event, and the comparison
            // keeps an old ad from clearing a newer one.
            if (_fullScreen && _fullScreen == weak.lock()) _fullScreen.reset();
        })
        .Release();
    _fullScreenOpened.Invoke(session);
    return session;
}

std::shared_ptr<FullScreenAdSession> AdOverlayHost::CurrentFullScreen() const {
    return _fullScreen && _fullScreen->IsOpen() ? _fullScreen : nullptr;
}

void AdOverlayHost::SetBanner(const void* owner, BannerInfo info) {
    auto it =
        std::find_if(_banners.begin(), _banners.end(), [owner](const Banner& b) { return b.owner == owner; });
    if (it == _banners.end()) it = _banners.insert(_banners.end(), Banner{owner, {}, {}});
    // A new record starts hidden, so a first call with visible true raises the event and one with
    // visible false raises none.
    const bool changed = it->info.visible != info.visible;
    it->info = std::move(info);
    DrawBanner(*it);
    if (changed)
        AdsEventSink::Raise("banner", {{"network", it->info.network}, {"visible", it->info.visible}});
}

void AdOverlayHost::RemoveBanner(const void* owner) {
    auto it =
        std::find_if(_banners.begin(), _banners.end(), [owner](const Banner& b) { return b.owner == owner; });
    if (it == _banners.end()) return;
    if (auto* view = it->view.TryGet()) view->scene().Destroy(*view);
    // Raised before the erase, since it reads the record; a banner already hidden was reported as
    // such earlier.
    if (it->info.visible) AdsEventSink::Raise("banner", {{"network", it->info.network}, {"visible", false}});
    _banners.erase(it);
}

std::vector<AdOverlayHost::BannerInfo> AdOverlayHost::Banners() const {
    std::vector<BannerInfo> out;
    for (const auto& b : _banners) out.push_back(b.info);
    return out;
}

int AdOverlayHost::VisibleBannerCount() const {
    return static_cast<int>(
        std::count_if(_banners.begin(), _banners.end(), [](const Banner& b) { return b.info.visible; }));
}

std::shared_ptr<ConsentDialogSession> AdOverlayHost::OpenConsentDialog(std::function<void(bool)> answer) {
    // A closed session may linger in _consent until the next form replaces it, so IsOpen() decides
    // here, not the pointer.
    if (_consent && _consent->IsOpen()) return nullptr;
    _consent = std::make_shared<ConsentDialogSession>(std::move(answer));
    auto session = _consent;
    DrawConsentDialog(session);
    _consentOpened.Invoke(session);
    return session;
}

std::shared_ptr<ConsentDialogSession> AdOverlayHost::CurrentConsentDialog() const {
    return _consent && _consent->IsOpen() ? _consent : nullptr;
}

void AdOverlayHost::DrawBanner(Banner& banner) {
    auto* area = _bannerArea.TryGet();
    if (!area) return;
    // Built at the first draw, even for a hidden banner, and again if the old view was destroyed;
    // later changes only toggle it.
    if (!banner.view)
        banner.view = AdOverlayWidgets::BuildBanner(*area, banner.info.network, banner.info.unitId);
    banner.view->SetActive(banner.info.visible);
    // Full-screen ads and the consent form stay above the banner.
    if (!banner.info.visible) return;
    area->SetSiblingIndex(0);
}

}  // namespace engine::sdk
