/*
 * Gives the add-on list screens their common widgets and events: the back button and the scroll
 * list are bound at wake, and SetupEventListeners connects a callback to each. Dispose disconnects
 * them and empties the list before the base view is disposed.
 */
#include "screens/common/AddonCardsScreenView.h"

#include "engine/scene/GameObject.h"
#include "ui/popups/WidgetField.h"

namespace screens {

void AddonCardsScreenView::Awake() {
    BaseScreenView::Awake();
    ui::BindWidgetField(backButton, gameObject(), "backButton");
    ui::BindWidgetField(AddonsScrollRect, gameObject(), "AddonsScrollRect");
}

void AddonCardsScreenView::RemapReferences(const engine::ReferenceRemap& remap) {
    BaseScreenView::RemapReferences(remap);
    remap(backButton);
    remap(AddonsScrollRect);
}

void AddonCardsScreenView::SetupEventListeners(std::function<void()> onBackButtonClicked,
                                               std::function<void(int)> onCardButtonClicked) {
    // Without this, a second setup would leave the earlier back listener in place and one press
    // would be handled twice.
    RemoveEventListeners();
    _backListener = backButton->onClick().AddListener(std::move(onBackButtonClicked));
    _cardListener = AddonsScrollRect->OnCardClick.Subscribe(std::move(onCardButtonClicked));
}

void AddonCardsScreenView::RemoveEventListeners() {
    // Only our own listener: the button's sound player listens too.
    if (_backListener && backButton) backButton->onClick().RemoveListener(_backListener);
    // Zero means no listener, so a repeated removal does nothing.
    _backListener = 0;
}

void AddonCardsScreenView::Dispose() {
    RemoveEventListeners();
    if (AddonsScrollRect) {
        AddonsScrollRect->ClearContent();
        // Drops every subscriber of the card click, not just the one added here.
        AddonsScrollRect->OnCardClick.Clear();
    }
    _cardListener = 0;
    BaseScreenView::Dispose();
}

}  // namespace screens
