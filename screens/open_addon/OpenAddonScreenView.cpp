/*
 * Shows the state of a copy on the screen's widgets: a moving bar and percentage while it runs,
 * then the buttons and title for a finished one. ReportProgress and ResetProgressIndicators both
 * raise a shared generation number, and an Animate loop quits once the number it was given is out
 * of date, so an old animation cannot overwrite a newer value. Optional widgets are tested before
 * use, while the buttons handled here are taken as present.
 */
#include "screens/open_addon/OpenAddonScreenView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MainLoop.h"
#include "engine/render/RichText.h"
#include "engine/scene/KeepAlive.h"
#include "engine/tasks/Waits.h"

namespace screens {

void OpenAddonScreenView::SetupEventListeners(Click onBackButtonClicked, Click onOpenAddonButtonClicked,
                                              Click onRateUsButtonClicked, Click onShareButtonClicked,
                                              Click onBackToAddonsButtonClicked) {
    RemoveEventListeners();
    Listen(backButton, std::move(onBackButtonClicked));
    Listen(openAddonButton, std::move(onOpenAddonButtonClicked));
    Listen(rateUsButton, std::move(onRateUsButtonClicked));
    Listen(shareButton, std::move(onShareButtonClicked));
    Listen(backToAddons, std::move(onBackToAddonsButtonClicked));
    ResetProgressIndicators();
}

void OpenAddonScreenView::ResetProgressIndicators() {
    // A running animation must not paint over the reset.
    ++_animationGeneration;
    openAddonButton->gameObject().SetActive(false);
    if (progressValueText) progressValueText->SetText("0");
    if (progressBar) progressBar->SetFillAmount(0.f);
    if (titleText) titleText->SetEntry(kInstallingEntry);
}

engine::Task<void> OpenAddonScreenView::Show() {
    openAddonButton->gameObject().SetActive(false);
    return BaseScreenView::Show();
}

std::string OpenAddonScreenView::PercentText(float value) {
    // Clamping keeps the text within 0 and 100. The small addition lifts a product that rounding
    // left just under a whole number: 28.99999 shows 29, while 37.9 still shows 37.
    return std::to_string(static_cast<int>(std::clamp(value, 0.f, 1.f) * 100.f + 1e-4f));
}

void OpenAddonScreenView::SetDisplay(float value) {
    if (progressBar) progressBar->SetFillAmount(value);
    if (progressValueText) progressValueText->SetText(PercentText(value));
}

engine::Task<void> OpenAddonScreenView::ReportProgress(float expProgress) {
    const int generation = ++_animationGeneration;
    if (progressBar && progressValueText)
        return Animate(engine::KeepAlive(*this), progressBar->fillAmount(), expProgress,
                       kBarAndTextSeconds, generation);
    if (progressBar)
        return Animate(engine::KeepAlive(*this), progressBar->fillAmount(), expProgress,
                       kSingleWidgetSeconds, generation);
    if (progressValueText)
        return Animate(engine::KeepAlive(*this), 0.f, expProgress, kSingleWidgetSeconds,
                       generation);
    // With neither widget there is nothing to draw; the empty handle and zero duration make
    // Animate return at once.
    return Animate({}, 0.f, 0.f, 0.0, generation);
}

// Moves in a straight line by elapsed game-clock time, not by frame count: from 0.2 to 0.6 over
// 0.25 seconds, the display stands at 0.4 after 0.125 seconds.
engine::Task<void> OpenAddonScreenView::Animate(engine::Handle<OpenAddonScreenView> self, float from,
                                                float to, double seconds, int generation) {
    if (!self || seconds <= 0.0) co_return;
    engine::Clock& clock = engine::MainLoop::Current().GameClock();
    const double start = clock.Time();
    for (;;) {
        // The view went away, or a newer value took over.
        if (!self || self->_animationGeneration != generation) co_return;
        // The cap keeps a late frame from overshooting the target. Drawing comes before the end
        // test, so the final value is painted too.
        const double t = std::min(1.0, (clock.Time() - start) / seconds);
        self->SetDisplay(from + (to - from) * static_cast<float>(t));
        if (t >= 1.0) co_return;
        co_await engine::YieldFrame();
    }
}

void OpenAddonScreenView::ShowOnLoadedButtons() {
    openAddonButton->gameObject().SetActive(true);
    rateUsButton->gameObject().SetActive(true);
    if (titleText) titleText->SetEntry(kInstalledEntry);
}

void OpenAddonScreenView::SetAddonName(const std::string& name) {
    // A widget that reads rich text would take tag-like characters in a name as markup, so the
    // name is escaped for it.
    if (addonNameText) addonNameText->SetText(addonNameText->supportRichText() ? engine::RichText::Escape(name) : name);
}

}  // namespace screens
