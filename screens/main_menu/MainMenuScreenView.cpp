/*
 * Finds the main menu's widgets, connects the given handlers to them and later takes off exactly
 * those handlers. Awake resolves the fields by name, SetupEventListeners adds the listeners and
 * records their ids, and RemoveEventListeners uses the ids to undo that. The categories button,
 * the privacy policy button and the sound toggle may be absent from a template.
 */
#include "screens/main_menu/MainMenuScreenView.h"

#include "engine/scene/GameObject.h"
#include "ui/popups/WidgetField.h"

namespace screens {
namespace {
// True when the widget was found and its own object is switched on; otherwise an optional widget
// gets no listener.
template <class T>
bool IsWired(const engine::Handle<T>& widget) {
    return widget && widget->gameObject().activeSelf();
}
}  // namespace

// The listener records are left out on purpose of ownership: their ids belong to the original
// view, so a copy starts with none to remove.
MainMenuScreenView::MainMenuScreenView(const MainMenuScreenView& other)
    : engine::ComponentT<MainMenuScreenView, frame::BaseScreenView>(other),
      addonListButton(other.addonListButton),
      categoriesButton(other.categoriesButton),
      favoritesButton(other.favoritesButton),
      instructionButton(other.instructionButton),
      settingsButton(other.settingsButton),
      privacyPolicyButton(other.privacyPolicyButton),
      soundToggle(other.soundToggle) {}

void MainMenuScreenView::Awake() {
    BaseScreenView::Awake();
    const engine::GameObject& root = gameObject();
    ui::BindWidgetField(addonListButton, root, "addonListButton");
    ui::BindWidgetField(categoriesButton, root, "categoriesButton", engine::WidgetNeed::Optional);
    ui::BindWidgetField(favoritesButton, root, "favoritesButton");
    ui::BindWidgetField(instructionButton, root, "instructionButton");
    ui::BindWidgetField(settingsButton, root, "settingsButton");
    ui::BindWidgetField(privacyPolicyButton, root, "privacyPolicyButton", engine::WidgetNeed::Optional);
    ui::BindWidgetField(soundToggle, root, "soundToggle", engine::WidgetNeed::Optional);
}

// A new widget needs its line here as well as in the copy constructor and Awake.
void MainMenuScreenView::RemapReferences(const engine::ReferenceRemap& remap) {
    BaseScreenView::RemapReferences(remap);
    remap(addonListButton);
    remap(categoriesButton);
    remap(favoritesButton);
    remap(instructionButton);
    remap(settingsButton);
    remap(privacyPolicyButton);
    remap(soundToggle);
}

void MainMenuScreenView::Listen(const engine::Handle<engine::Button>& button, Click handler) {
    _listeners.push_back({button, button->onClick().AddListener(std::move(handler))});
}

void MainMenuScreenView::SetupEventListeners(Click onAddonListButtonClicked, Click onFavoritesButtonClicked,
                                             Click onInstructionButtonClicked, Click onSettingsButtonClicked,
                                             std::function<void(bool)> onSoundToggleClicked,
                                             Click onPrivacyPolicyButtonClicked, Click onCategoriesButtonClicked) {
    // Makes a repeated call replace the handlers; without it one tap would run two.
    RemoveEventListeners();
    Listen(addonListButton, std::move(onAddonListButtonClicked));
    Listen(favoritesButton, std::move(onFavoritesButtonClicked));
    Listen(instructionButton, std::move(onInstructionButtonClicked));
    Listen(settingsButton, std::move(onSettingsButtonClicked));
    if (IsWired(soundToggle))
        _toggleListener = soundToggle->onValueChanged().AddListener(std::move(onSoundToggleClicked));
    if (IsWired(privacyPolicyButton)) Listen(privacyPolicyButton, std::move(onPrivacyPolicyButtonClicked));
    // The handler is tested too, so a caller may pass an empty one and leave the button
    // unconnected.
    if (IsWired(categoriesButton) && onCategoriesButtonClicked)
        Listen(categoriesButton, std::move(onCategoriesButtonClicked));
}

void MainMenuScreenView::RemoveEventListeners() {
    // Only our own listeners: the buttons' sound players listen too.
    for (const auto& listener : _listeners)
        if (listener.button) listener.button->onClick().RemoveListener(listener.id);
    _listeners.clear();
    if (_toggleListener && soundToggle) soundToggle->onValueChanged().RemoveListener(_toggleListener);
    // Zero means no toggle listener is held; the test above relies on it.
    _toggleListener = 0;
}

void MainMenuScreenView::InitializeToggle(bool isSoundEnabled) {
    // The toggle is inverted: sound enabled (true) sets it to off (false). It is set without
    // notifying, so showing the setting does not run the toggle's handler.
    if (soundToggle) soundToggle->SetIsOnWithoutNotify(!isSoundEnabled);
}

void MainMenuScreenView::Dispose() {
    RemoveEventListeners();
    BaseScreenView::Dispose();
}

}  // namespace screens
