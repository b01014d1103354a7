#pragma once
// The main menu: five navigation buttons and the sound toggle (on means muted). The privacy-policy
// button and the toggle are optional, and are wired only while their objects are active.

#include "frame/ui/BaseScreenView.h"

namespace screens {

class MainMenuScreenView final : public engine::ComponentT<MainMenuScreenView, frame::BaseScreenView> {
public:
    using Click = std::function<void()>;

    engine::Widget<engine::Button> addonListButton{this, "addonListButton"};
    engine::Widget<engine::Button> favoritesButton{this, "favoritesButton"};
    engine::Widget<engine::Button> instructionButton{this, "instructionButton"};
    engine::Widget<engine::Button> settingsButton{this, "settingsButton"};
    engine::Widget<engine::Button> privacyPolicyButton{this, "privacyPolicyButton", engine::Optional};
    engine::Widget<engine::Toggle> soundToggle{this, "soundToggle", engine::Optional};

    void SetupEventListeners(Click onAddonListButtonClicked, Click onFavoritesButtonClicked,
                             Click onInstructionButtonClicked, Click onSettingsButtonClicked,
                             std::function<void(bool)> onSoundToggleClicked, Click onPrivacyPolicyButtonClicked) {
        RemoveEventListeners();
        Listen(addonListButton, std::move(onAddonListButtonClicked));
        Listen(favoritesButton, std::move(onFavoritesButtonClicked));
        Listen(instructionButton, std::move(onInstructionButtonClicked));
        Listen(settingsButton, std::move(onSettingsButtonClicked));
        Listen(soundToggle, std::move(onSoundToggleClicked));
        Listen(privacyPolicyButton, std::move(onPrivacyPolicyButtonClicked));
    }

    // The toggle shows the negation of the setting, without raising its listeners.
    void InitializeToggle(bool isSoundEnabled) {
        if (soundToggle) soundToggle->SetIsOnWithoutNotify(!isSoundEnabled);
    }
};

}  // namespace screens
