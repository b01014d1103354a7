#pragma once
// The settings screen: back, the sound toggle (on means muted, as on the main menu), the language
// strip and the privacy-policy button. The toggle and the privacy button are optional and are wired
// only while their objects are active.

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "frame/ui/BaseScreenView.h"
#include "localization/LanguageScroll.h"

namespace screens {

class SettingsScreenView final : public engine::ComponentT<SettingsScreenView, frame::BaseScreenView> {
public:
    using Click = std::function<void()>;

    SettingsScreenView() = default;
    SettingsScreenView(const SettingsScreenView& other);

    // Found by name when unset.
    engine::Handle<engine::Button> backButton;
    engine::Handle<engine::Button> privacyPolicyButton;
    engine::Handle<localization::LanguageScroll> languageScroll;
    engine::Handle<engine::Toggle> SoundToggle;

    void Awake() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    void SetupEventListeners(Click onPrivacyPolicyButtonClicked, Click onBackButtonClicked,
                             std::function<void(bool)> onSoundToggled);
    engine::Task<void> InitializeLanguageScroll();
    void RemoveEventListeners();
    bool HasSoundToggle() const;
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
