#pragma once
// The splash screen: background, progress bar with its percentage, tooltip and version texts, and
// the continue button that appears when the start-up is done. It is the object placed in the scene,
// not a copy of a template.

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/ui/BaseScreenView.h"

namespace screens {

class StartGameScreenView final : public engine::ComponentT<StartGameScreenView, frame::BaseScreenView> {
public:
    StartGameScreenView() = default;
    StartGameScreenView(const StartGameScreenView& other);

    // Found by name when unset. The progress texts and the fill image are optional; the tooltip
    // and version texts keep their authored content.
    engine::Handle<engine::Button> continueButton;
    engine::Handle<engine::Text> progressValueText;
    engine::Handle<engine::Text> progressStatusText;
    engine::Handle<engine::Image> progressBarFillImage;
    engine::Handle<engine::Image> startBgImage;
    engine::Handle<engine::Text> splashTooltipsText;
    engine::Handle<engine::Text> versionText;

    void Awake() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    void SetupEventListeners(std::function<void()> onStartButtonClicked);
    void RemoveEventListeners();

    // Shows the view where it stands, with the continue button hidden and the progress at 0.
    engine::Task<void> Show() override;
    // Sets the status text and animates the bar and its percentage to expProgress over a second;
    // ends when the animation ends (cancelled when it is killed).
    engine::Task<void> ReportProgress(float expProgress, std::string progressStatus);
    // "0" and an empty bar, each when present.
    void ResetProgressIndicators();
    void ShowContinueButton();
    // Fades the splash background out (not awaited).
    void FadeOutBackground(double seconds);

    void Dispose() override;

    // The percentage text of a progress value: the value × 100, truncated ("37").
    static std::string FormatPercent(float value);

private:
    void BindWidgets();

    engine::SubscriptionId _continueListener = 0;
};

}  // namespace screens
