/*
 * Builds the object tree of one full-screen test ad and keeps its labels in step with the ad's
 * session. Build lays out the panels, attaches the component and subscribes it to the session's
 * events; after that Update polls the session through Refresh, which sets the close button's
 * visibility and the countdown text. The session is held weakly, so the view does not keep an ad
 * alive. A tap on the close button only asks the session to close; the view is destroyed when the
 * session's closed event comes back.
 */
#include "engine/sdk/FullScreenAdView.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/sdk/AdOverlayWidgets.h"
#include "engine/sdk/FullScreenAdSession.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/Text.h"

namespace engine::sdk {
namespace {
std::string FormatTitle(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::Rewarded:
            return "Rewarded video";
        case AdFormat::AppOpen:
            return "App open";
        case AdFormat::Banner:
            return "Banner";
        case AdFormat::Native:
            return "Native";
    }
    return "";
}

// Rounds up, so a countdown reads "1 s" until it really reaches zero: 2.1 gives "3 s", 0 gives "0
// s".
std::string Seconds(double s) {
    return std::to_string(static_cast<int>(std::ceil(s))) + " s";
}
}  // namespace

// The session must not be null, as its options are read at once.
Handle<FullScreenAdView> FullScreenAdView::Build(GameObject& parent,
                                                 const std::shared_ptr<FullScreenAdSession>& session) {
    const auto& options = session->options();
    auto back = AdOverlayWidgets::Panel(parent, "FullScreenAd", Color(0.07f, 0.08f, 0.12f, 1.f), 0.f);
    GameObject& root = back->gameObject();
    root.rectTransform().StretchToParent();

    // The ad's content and its close button keep to the safe area (the dark back fills the screen):
    // nothing to tap under a cut-out. The close button has a strip of its own along the top, and the
    // creative the rest, so the two never meet, whatever the screen's shape.
    auto safe = parent.scene().CreateGameObject("SafeArea", &root);
    safe->rectTransform().StretchToParent();
    safe->AddComponent<SafeAreaFitter>();
    // The strip is 120 + 2 × 40 = 200 high: the button covers 40 to 160 from the top, with the
    // margin above and below it.
    constexpr float closeSize = 120.f, closeMargin = 40.f, closeStrip = closeSize + 2.f * closeMargin;

    auto area = parent.scene().CreateGameObject("CreativeArea", safe.Get());
    auto& art = area->rectTransform();
    art.StretchToParent();
    art.SetOffsetMin({closeMargin, closeMargin});
    art.SetOffsetMax({-closeMargin, -closeStrip});
    auto creative = AdOverlayWidgets::Panel(*area, "Creative", Color(0.16f, 0.38f, 0.85f, 1.f), 40.f);
    // The creative takes heights 0.25 to 0.85 of the area and the status label 0.08 to 0.2, so the
    // countdown stays clear of the creative. Title, kind and unit split the creative into bands
    // that meet at 0.5 and 0.3.
    AdOverlayWidgets::Place(creative->gameObject(), {0.04f, 0.25f}, {0.96f, 0.85f});
    auto title = AdOverlayWidgets::Label(creative->gameObject(), "Title", "Test Ad", 120, Color::White());
    title->SetFontStyle(Text::FontStyleKind::Bold);
    AdOverlayWidgets::Place(title->gameObject(), {0.f, 0.5f}, {1.f, 0.9f});
    auto kind = AdOverlayWidgets::Label(creative->gameObject(), "Kind",
                                        FormatTitle(options.format) + " · " + options.network + " stand-in",
                                        48, Color(0.85f, 0.9f, 1.f, 1.f));
    AdOverlayWidgets::Place(kind->gameObject(), {0.f, 0.3f}, {1.f, 0.5f});
    auto unit = AdOverlayWidgets::Label(creative->gameObject(), "Unit", options.unitId, 30,
                                        Color(0.75f, 0.82f, 1.f, 1.f));
    AdOverlayWidgets::Place(unit->gameObject(), {0.f, 0.1f}, {1.f, 0.3f});

    auto status = AdOverlayWidgets::Label(*area, "Status", "", 44, Color(0.9f, 0.9f, 0.95f, 1.f));
    AdOverlayWidgets::Place(status->gameObject(), {0.f, 0.08f}, {1.f, 0.2f});

    auto close = AdOverlayWidgets::TextButton(*safe, "adCloseButton", "×", Color(1.f, 1.f, 1.f, 0.9f),
                                              Color(0.07f, 0.08f, 0.12f, 1.f));
    auto& crt = close->rectTransform();
    // Anchors and pivot share the top right corner, so the negative position moves the button 40
    // inwards and 40 down from there.
    crt.SetAnchors({1.f, 1.f}, {1.f, 1.f});
    crt.SetPivot({1.f, 1.f});
    crt.SetSizeDelta({closeSize, closeSize});
    crt.SetAnchoredPosition({-closeMargin, -closeMargin});
    // Weak, or the button's handler would keep the session alive as long as the button exists.
    std::weak_ptr<FullScreenAdSession> weak = session;
    close->onClick()
        .Subscribe([weak] {
            if (auto s = weak.lock()) s->Close();
        })
        .Release();

    auto view = root.AddComponent<FullScreenAdView>();
    view->_session = session;
    view->_status = status;
    view->_closeButton = Handle<GameObject>(&close->gameObject());
    // Read once here as well, in case closing was allowed before the subscription below exists.
    close->gameObject().SetActive(session->CanClose());
    // A handle instead of a pointer: if the view is already destroyed when an event arrives,
    // TryGet gives null and the handler does nothing.
    Handle<FullScreenAdView> self = view;
    view->_closeAllowed = session->OnCloseAllowed().Subscribe([self] {
        if (auto* v = self.TryGet()) v->Refresh();
    });
    view->_closed = session->OnClosed().Subscribe([self] {
        if (auto* v = self.TryGet()) v->scene().Destroy(v->gameObject());
    });
    // Fills the status label now, which would otherwise stay blank until the first Update.
    view->Refresh();
    return view;
}

void FullScreenAdView::Update() {
    Refresh();
}

void FullScreenAdView::Refresh() {
    auto session = _session.lock();
    if (!session) return;
    if (auto* button = _closeButton.TryGet()) button->SetActive(session->CanClose());
    // A rewarded ad with 4.2 s to its reward and 1.5 s to its close reads "Reward in 5 s · Close
    // in 2 s". An ad without a reward that may be closed leaves the text empty.
    std::string text;
    if (session->options().rewarded)
        text = session->RewardEarned() ? "Reward earned" : "Reward in " + Seconds(session->RewardRemaining());
    if (!session->CanClose())
        text += (text.empty() ? "" : " · ") + std::string("Close in ") + Seconds(session->CloseRemaining());
    // The text changes about once a second but is computed on each Update, so the label is touched
    // only when it differs.
    if (auto* status = _status.TryGet(); status && status->text() != text) status->SetText(text);
}


}  // namespace engine::sdk
