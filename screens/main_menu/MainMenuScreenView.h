#pragma once
// The main menu: six navigation buttons and the sound toggle (on means muted). The categories and
// privacy-policy buttons and the toggle are optional, and are wired only while their objects are active.

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "frame/ui/BaseScreenView.h"

namespace screens {

class MainMenuScreenView final : public engine::ComponentT<MainMenuScreenView, frame::BaseScreenView> {
public:
    using Click = std::function<void()>;

    MainMenuScreenView() = default;
    MainMenuScreenView(const MainMenuScreenView& other);

    // Found by name when unset.
    engine::Handle<engine::Button> addonListButton;
    engine::Handle<engine::Button> categoriesButton;
    engine::Handle<engine::Button> favoritesButton;
    engine::Handle<engine::Button> instructionButton;
    engine::Handle<engine::Button> settingsButton;
    engine::Handle<engine::Button> privacyPolicyButton;
    engine::Handle<engine::Toggle> soundToggle;

    void Awake() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    void SetupEventListeners(Click onAddonListButtonClicked, Click onFavoritesButtonClicked,
                             Click onInstructionButtonClicked, Click onSettingsButtonClicked,
                             std::function<void(bool)> onSoundToggleClicked,
                             Click onPrivacyPolicyButtonClicked, Click onCategoriesButtonClicked = {});
    void RemoveEventListeners();
    // The toggle shows the negation of the setting, without raising its listeners.
    void InitializeToggle(bool isSoundEnabled);
    bool HasSoundToggle() const { return static_cast<bool>(soundToggle); }

    void Dispose() override;

private:
    struct Listener {
        engine::Handle<engine::Button> button;
        engine::SubscriptionId id = 0;
    };
    void Listen(const engine::Handle<engine::Button>& button, Click handler);

    std::vector<Listener> _listeners;
    engine::SubscriptionId _toggleListener = 0;
};

}  // namespace screens
