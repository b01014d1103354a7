#pragma once
// The base of the list screens' views: the back button and the card scroll. The view clears its
// scroll when it is disposed, so every card goes back to the pool when the screen is left.

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "frame/ui/BaseScreenView.h"
#include "widgets/addon_cards/AddonsScrollRect.h"

namespace screens {

class AddonCardsScreenView : public frame::BaseScreenView {
public:
    AddonCardsScreenView() = default;
    AddonCardsScreenView(const AddonCardsScreenView& other)
        : frame::BaseScreenView(other), backButton(other.backButton), AddonsScrollRect(other.AddonsScrollRect) {}

    // Found by name when unset.
    engine::Handle<engine::Button> backButton;
    engine::Handle<widgets::AddonsScrollRect> AddonsScrollRect;

    void Awake() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    void SetupEventListeners(std::function<void()> onBackButtonClicked, std::function<void(int)> onCardButtonClicked);
    void RemoveEventListeners();
    void Dispose() override;

private:
    engine::SubscriptionId _backListener = 0;
    engine::SubscriptionId _cardListener = 0;
};

}  // namespace screens
