#pragma once
// The splash screen: background, progress bar with its percentage, tooltip and version texts, and
// the continue button that appears when the start-up is done. It is the object placed in the scene,
// not a copy of a template.

#include <functional>
#include <string>

#include "engine/scene/Field.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/ui/BaseScreenView.h"

namespace screens {

class StartGameScreenView final : public engine::ComponentT<StartGameScreenView, frame::BaseScreenView> {
public:
    // The progress texts and the fill image are optional; the tooltip and version texts keep their
    // authored content.
    engine::Widget<engine::Button> continueButton{this, "continueButton"};
    engine::Widget<engine::Text> progressValueText{this, "progressValueText", engine::Optional};
    engine::Widget<engine::Text> progressStatusText{this, "progressStatusText", engine::Optional};
    engine::Widget<engine::Image> progressBarFillImage{this, "progressBarFillImage", engine::Optional};
    engine::Widget<engine::Image> startBgImage{this, "startBgImage"};
    engine::Widget<engine::Text> splashTooltipsText{this, "splashTooltipsText"};
    engine::Widget<engine::Text> versionText{this, "versionText"};

    void SetupEventListeners(std::function<void()> onStartButtonClicked) {
        RemoveEventListeners();
        Listen(continueButton, std::move(onStartButtonClicked));
    }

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

    // The percentage text of a progress value: the value × 100, truncated ("37").
    static std::string FormatPercent(float value);
};

}  // namespace screens
