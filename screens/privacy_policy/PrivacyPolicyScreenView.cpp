/*
 * Binds the two buttons, wires both to one leave handler and takes the listeners off again. Awake
 * has to bind the buttons before SetupEventListeners uses them, and Dispose removes the listeners
 * before the base view is disposed.
 */
#include "screens/privacy_policy/PrivacyPolicyScreenView.h"

#include "engine/scene/GameObject.h"
#include "ui/popups/WidgetField.h"

namespace screens {

PrivacyPolicyScreenView::PrivacyPolicyScreenView(const PrivacyPolicyScreenView& other)
    : engine::ComponentT<PrivacyPolicyScreenView, frame::BaseScreenView>(other),
      backButton(other.backButton),
      acceptButton(other.acceptButton) {}

void PrivacyPolicyScreenView::Awake() {
    BaseScreenView::Awake();
    ui::BindWidgetField(backButton, gameObject(), "backButton");
    ui::BindWidgetField(acceptButton, gameObject(), "acceptButton");
}

void PrivacyPolicyScreenView::RemapReferences(const engine::ReferenceRemap& remap) {
    BaseScreenView::RemapReferences(remap);
    remap(backButton);
    remap(acceptButton);
}

void PrivacyPolicyScreenView::SetupEventListeners(std::function<void()> onBackButtonClicked) {
    // Clearing first means a second setup replaces the handlers; otherwise one click would run the
    // handler twice.
    RemoveEventListeners();
    for (const auto& button : {backButton, acceptButton})
        _listeners.push_back({button, button->onClick().AddListener(onBackButtonClicked)});
}

void PrivacyPolicyScreenView::RemoveEventListeners() {
    // A button's handle can be empty by now, so it is tested before use and its entry is simply
    // dropped.
    for (const auto& listener : _listeners)
        if (listener.button) listener.button->onClick().RemoveListener(listener.id);
    _listeners.clear();
}

void PrivacyPolicyScreenView::Dispose() {
    RemoveEventListeners();
    BaseScreenView::Dispose();
}

}  // namespace screens
