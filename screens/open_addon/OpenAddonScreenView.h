#pragma once
// The install road's screen: the copy's progress (bar and percentage, both optional), then the
// buttons that hand the add-on to the game and rate the app; share, back and back-to-add-ons are
// there throughout. The title says "installing" until the copy is whole, then "installed"; the
// add-on's name stands under the progress. The seven failure messages are set on the template.

#include <functional>

#include "engine/localization/LocalizedText.h"
#include "engine/scene/Field.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/ui/BaseScreenView.h"
#include "screens/open_addon/NativeMessageBoxLocalizedMessages.h"

namespace screens {

class OpenAddonScreenView final : public engine::ComponentT<OpenAddonScreenView, frame::BaseScreenView> {
public:
    using Click = std::function<void()>;
    // The bar's animation from its current fill when both widgets are there, else the longer one.
    static constexpr double kBarAndTextSeconds = 0.25;
    static constexpr double kSingleWidgetSeconds = 1.0;

    engine::Widget<engine::Button> backButton{this, "backButton"};
    engine::Widget<engine::Button> openAddonButton{this, "openAddonButton"};
    engine::Widget<engine::Button> rateUsButton{this, "rateUsButton"};
    engine::Widget<engine::Button> shareButton{this, "shareButton"};
    engine::Widget<engine::Button> backToAddons{this, "backToAddons"};
    engine::Widget<engine::Text> progressValueText{this, "progressValueText", engine::Optional};
    engine::Widget<engine::Image> progressBar{this, "progressBar", engine::Optional};
    engine::Widget<engine::LocalizedText> titleText{this, "titleText", engine::Optional};
    engine::Widget<engine::Text> addonNameText{this, "addonNameText", engine::Optional};
    static constexpr const char* kInstallingEntry = "install.title";
    static constexpr const char* kInstalledEntry = "install.installed";
    // Shown with the game-not-installed message: opens the game's store page. Inactive in the template.
    engine::Widget<engine::Button> gameStoreButton{this, "gameStoreButton", engine::Optional};
    // The game's package identifier on the store (its page is device::StorePage's form).
    engine::Value<std::string> gamePackageId{this, "gamePackageId"};
    engine::Value<NativeMessageBoxLocalizedMessages> MessageBoxLocalizedMessages{
        this, "MessageBoxLocalizedMessages"};

    // Subscribes the five buttons, then resets the progress display.
    void SetupEventListeners(Click onBackButtonClicked, Click onOpenAddonButtonClicked,
                             Click onRateUsButtonClicked, Click onShareButtonClicked,
                             Click onBackToAddonsButtonClicked);
    // Hides the open button; "0", an empty bar and the "installing" title.
    void ResetProgressIndicators();
    // Hides the open button before the view shows.
    engine::Task<void> Show() override;
    // Animates the display to the value (0..1); a newer value takes over from where the display is.
    engine::Task<void> ReportProgress(float expProgress);
    // The open and rate buttons and the "installed" title.
    void ShowOnLoadedButtons();
    void SetAddonName(const std::string& name);

    // The percentage the text shows for a value: truncated, bare ("37").
    static std::string PercentText(float value);

private:
    static engine::Task<void> Animate(engine::Handle<OpenAddonScreenView> self, float from, float to,
                                      double seconds, int generation);
    void SetDisplay(float value);

    int _animationGeneration{};
};

}  // namespace screens
