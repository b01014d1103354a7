#pragma once
// What the ad stand-ins put on the screen: at most one full-screen ad, the banner strips, and the
// consent form. It keeps their state for code (tests, automation) and draws them into the scene it
// is attached to, on a canvas above the whole app. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/sdk/ConsentDialogSession.h"
#include "engine/sdk/FullScreenAdSession.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace engine::sdk {

class AdOverlayHost {
public:
    struct BannerInfo {
        std::string network;
        std::string unitId;
        bool visible = false;
    };

    static constexpr int SortingOrder = 30000;

    AdOverlayHost();
    ~AdOverlayHost();
    AdOverlayHost(const AdOverlayHost&) = delete;
    AdOverlayHost& operator=(const AdOverlayHost&) = delete;

    // The host the shared stand-in SDKs draw with.
    static std::shared_ptr<AdOverlayHost> Shared();

    // Draws into the scene from now on (and what is already up, from the next change).
    void AttachScene(Scene& scene);
    bool HasScene() const;
    // The root object of the overlays; empty without a scene.
    Handle<GameObject> Root() const { return _root; }

    // Null when another full-screen ad is already on the screen.
    std::shared_ptr<FullScreenAdSession> OpenFullScreen(FullScreenAdSession::Options options);
    std::shared_ptr<FullScreenAdSession> CurrentFullScreen() const;
    Event<const std::shared_ptr<FullScreenAdSession>&>& OnFullScreenOpened() { return _fullScreenOpened; }

    // A banner strip at the bottom centre, keyed by the view that owns it.
    void SetBanner(const void* owner, BannerInfo info);
    void RemoveBanner(const void* owner);
    std::vector<BannerInfo> Banners() const;
    int VisibleBannerCount() const;

    // Null when a consent form is already on the screen.
    std::shared_ptr<ConsentDialogSession> OpenConsentDialog(std::function<void(bool accepted)> answer);
    std::shared_ptr<ConsentDialogSession> CurrentConsentDialog() const;
    Event<const std::shared_ptr<ConsentDialogSession>&>& OnConsentDialogOpened() { return _consentOpened; }

    // The device's back key while a full-screen ad or the consent form is up belongs to it, as on a
    // device, where they have their own activity: an ad that may be closed closes, the form stays.
    // True when this host took the key.
    bool HandleBackKey();
    // Asks every live host; true when one of them took the key (the app then ignores it).
    static bool AnyHandlesBackKey();

private:
    struct Banner {
        const void* owner;
        BannerInfo info;
        Handle<GameObject> view;
    };
    void DrawBanner(Banner& banner);
    void DrawConsentDialog(const std::shared_ptr<ConsentDialogSession>& session);

    Handle<GameObject> _root;
    Handle<GameObject> _bannerArea;  // the safe area of the overlay: banners sit above the system bars
    std::shared_ptr<FullScreenAdSession> _fullScreen;
    std::shared_ptr<ConsentDialogSession> _consent;
    std::vector<Banner> _banners;
    Event<const std::shared_ptr<FullScreenAdSession>&> _fullScreenOpened;
    Event<const std::shared_ptr<ConsentDialogSession>&> _consentOpened;
};

}  // namespace engine::sdk
