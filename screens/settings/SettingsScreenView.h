#pragma once
// The settings screen: back, the sound toggle (on means muted, as on the main menu), the language
// strip and the privacy-policy button. The toggle and the privacy button are optional.

#include <functional>

#include "engine/core/Errors.h"
#include "engine/scene/Field.h"
#include "engine/tasks/Task.h"
#include "frame/ui/BaseScreenView.h"
#include "widgets/language_picker/LanguageScroll.h"

namespace screens {

class SettingsScreenView final : public engine::ComponentT<SettingsScreenView, frame::BaseScreenView> {
public:
    engine::Widget<engine::Button> backButton{this, "backButton"};
    engine::Widget<engine::Button> privacyPolicyButton{this, "privacyPolicyButton", engine::Optional};
    engine::Widget<widgets::LanguageScroll> languageScroll{this, "languageScroll"};
    engine::Widget<engine::Toggle> SoundToggle{this, "SoundToggle", engine::Optional};

    void SetupEventListeners(std::function<void()> onPrivacyPolicyButtonClicked,
                             std::function<void()> onBackButtonClicked, std::function<void(bool)> onSoundToggled) {
        RemoveEventListeners();
        Listen(backButton, std::move(onBackButtonClicked));
        Listen(SoundToggle, std::move(onSoundToggled));
        Listen(privacyPolicyButton, std::move(onPrivacyPolicyButtonClicked));
    }

    engine::Task<void> InitializeLanguageScroll() { return languageScroll->Initialize(); }
};

}  // namespace screens
