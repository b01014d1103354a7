/*
 * Drives the splash's widgets: each progress report starts a one-second tween toward the new value
 * and, while it runs, rewrites the percentage text from it. The progress widgets are optional, so
 * each is tested before use. Showing the view returns it to zero first, and a reset stops the
 * running bar animation before it empties the bar.
 */
#include "screens/bootstrap/StartGameScreenView.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace screens {

engine::Task<void> StartGameScreenView::Show() {
    SetActive(true);
    continueButton->gameObject().SetActive(false);
    ResetProgressIndicators();
    return engine::CompletedTask();
}

// The cast drops the fraction and nothing is clamped: 0.379 gives "37" and 1.5 gives "150".
std::string StartGameScreenView::FormatPercent(float value) {
    return std::to_string(static_cast<int>(value * 100.f));
}

engine::Task<void> StartGameScreenView::ReportProgress(float expProgress, std::string progressStatus) {
    if (progressStatusText) progressStatusText->SetText(progressStatus);
    // The callbacks capture these copies instead of the view, and test them again on each step
    // because a widget may be gone before the second is over.
    const engine::Handle<engine::Image> fill = progressBarFillImage;
    const engine::Handle<engine::Text> value = progressValueText;
    std::shared_ptr<engine::Tween> tween;
    if (fill && value) {
        auto bar = engine::Tweens::Fill(fill, expProgress, 1.0);
        // The text follows the bar's current fill, not the target: on the way to 0.5, a fill of
        // 0.25 reads "25".
        bar->OnUpdate([fill, value] {
            if (fill && value) value->SetText(FormatPercent(fill->fillAmount()));
        });
        tween = bar;
    } else if (fill) {
        tween = engine::Tweens::Fill(fill, expProgress, 1.0);
    } else if (value) {
        // With no bar to read a start from, the count begins at 0 on each report.
        auto text = engine::Tweens::Float(0.f, expProgress, 1.0, [value](float v) {
            if (value) value->SetText(FormatPercent(v));
        });
        text->SetLink(value);
        tween = text;
    } else {
        return engine::CompletedTask();
    }
    return tween->WaitForCompletion();
}

void StartGameScreenView::ResetProgressIndicators() {
    if (progressValueText) progressValueText->SetText("0");
    if (progressBarFillImage) {
        engine::Tweens::Kill(progressBarFillImage);  // a late bar animation must not undo the reset
        progressBarFillImage->SetFillAmount(0.f);
    }
}

void StartGameScreenView::ShowContinueButton() {
    continueButton->gameObject().SetActive(true);
}

void StartGameScreenView::FadeOutBackground(double seconds) {
    if (startBgImage) engine::Tweens::Fade(startBgImage, 0.f, seconds);
}

}  // namespace screens
