/*
 * Binds the settings widgets, connects them to the handlers it is given and takes those handlers
 * off again. Awake binds first, SetupEventListeners then relies on the bound handles, and Dispose
 * removes the listeners before the base view is disposed. Button listeners are kept in a list,
 * while the toggle's single listener id has a field of its own.
 */
#include "screens/settings/SettingsScreenView.h"

#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"
#include "ui/popups/WidgetField.h"

namespace screens {
namespace {
// The handle is tested first, so a missing widget counts as inactive and is not dereferenced.
template <class T>
bool IsActiveWidget(const engine::Handle<T>& widget) {
    return widget && widget->gameObject().activeSelf();
}
}  // namespace

SettingsScreenView::SettingsScreenView(const SettingsScreenView& other)
    : engine::ComponentT<SettingsScreenView, frame::BaseScreenView>(other),
      backButton(other.backButton),
      privacyPolicyButton(other.privacyPolicyButton),
      languageScroll(other.languageScroll),
      SoundToggle(other.SoundToggle) {}

void SettingsScreenView::Awake() {
    BaseScreenView::Awake();
    const engine::GameObject& root = gameObject();
    ui::BindWidgetField(backButton, root, "backButton");
    ui::BindWidgetField(privacyPolicyButton, root, "privacyPolicyButton", engine::WidgetNeed::Optional);
    ui::BindWidgetField(languageScroll, root, "languageScroll");
    ui::BindWidgetField(SoundToggle, root, "SoundToggle", engine::WidgetNeed::Optional);
}

void SettingsScreenView::RemapReferences(const engine::ReferenceRemap& remap) {
    BaseScreenView::RemapReferences(remap);
    remap(backButton);
    remap(privacyPolicyButton);
    remap(languageScroll);
    remap(SoundToggle);
}

// The button is stored with the listener id because removal needs both. The button must be bound,
// since it is not tested here.
void SettingsScreenView::Listen(const engine::Handle<engine::Button>& button, Click handler) {
    _listeners.push_back({button, button->onClick().AddListener(std::move(handler))});
}

void SettingsScreenView::SetupEventListeners(Click onPrivacyPolicyButtonClicked, Click onBackButtonClicked,
                                             std::function<void(bool)> onSoundToggled) {
    RemoveEventListeners();
    Listen(backButton, std::move(onBackButtonClicked));
    if (SoundToggle) _toggleListener = SoundToggle->onValueChanged().AddListener(std::move(onSoundToggled));
    // Activity is read once, at setup: a privacy button that is hidden now and shown later gets no
    // handler until the next setup.
    if (IsActiveWidget(privacyPolicyButton)) Listen(privacyPolicyButton, std::move(onPrivacyPolicyButtonClicked));
}

engine::Task<void> SettingsScreenView::InitializeLanguageScroll() {
    // This is a plain function and not a coroutine, so the exception leaves the call itself and is
    // not carried by the returned task.
    if (!languageScroll) throw engine::MissingReference("The settings view has no languageScroll.");
    return languageScroll->Initialize();
}

void SettingsScreenView::RemoveEventListeners() {
    // Only our own listeners: the buttons' sound players listen too.
    for (const auto& listener : _listeners)
        if (listener.button) listener.button->onClick().RemoveListener(listener.id);
    _listeners.clear();
    // Zero stands for no toggle listener, so repeated removal does nothing.
    if (_toggleListener && SoundToggle) SoundToggle->onValueChanged().RemoveListener(_toggleListener);
    _toggleListener = 0;
}

bool SettingsScreenView::HasSoundToggle() const {
    return static_cast<bool>(SoundToggle);
}

void SettingsScreenView::Dispose() {
    RemoveEventListeners();
    BaseScreenView::Dispose();
}

}  // namespace screens
