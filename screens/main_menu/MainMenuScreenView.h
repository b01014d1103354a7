#pragma once
// The main menu: seven navigation buttons and the sound toggle (on means muted). The categories and
// privacy-policy buttons and the toggle are optional, and are wired only while their objects are active.

#include "frame/ui/BaseScreenView.h"

namespace screens {

class MainMenuScreenView final : public engine::ComponentT<MainMenuScreenView, frame::BaseScreenView> {
public:
    using Click = std::function<void()>;

    engine::Widget<engine::Button> addonListButton{this, "addonListButton"};
    engine::Widget<engine::Button> categoriesButton{this, "categoriesButton", engine::Optional};
    engine::Widget<engine::Button> favoritesButton{this, "favoritesButton"};
    engine::Widget<engine::Button> installedButton{this, "installedButton", engine::Optional};
    engine::Widget<engine::Button> instructionButton{this, "instructionButton"};
    engine::Widget<engine::Button> settingsButton{this, "settingsButton"};
    engine::Widget<engine::Button> privacyPolicyButton{this, "privacyPolicyButton", engine::Optional};
    engine::Widget<engine::Toggle> soundToggle{this, "soundToggle", engine::Optional};

    void SetupEventListeners(Click onAddonListButtonClicked, Click onFavoritesButtonClicked,
                             Click onInstructionButtonClicked, Click onSettingsButtonClicked,
                             std::function<void(bool)> onSoundToggleClicked, Click onPrivacyPolicyButtonClicked,
                             Click onCategoriesButtonClicked = {}, Click onInstalledButtonClicked = {}) {
        RemoveEventListeners();
        Listen(addonListButton, std::move(onAddonListButtonClicked));
        Listen(favoritesButton, std::move(onFavoritesButtonClicked));
        Listen(instructionButton, std::move(onInstructionButtonClicked));
        Listen(settingsButton, std::move(onSettingsButtonClicked));
        Listen(soundToggle, std::move(onSoundToggleClicked));
        Listen(privacyPolicyButton, std::move(onPrivacyPolicyButtonClicked));
        if (onCategoriesButtonClicked) Listen(categoriesButton, std::move(onCategoriesButtonClicked));
        if (onInstalledButtonClicked) Listen(installedButton, std::move(onInstalledButtonClicked));
    }

    // The toggle shows the negation of the setting, without raising its listeners.
    void InitializeToggle(bool isSoundEnabled) {
        if (soundToggle) soundToggle->SetIsOnWithoutNotify(!isSoundEnabled);
    }
};

}  // namespace screens
