#pragma once
// The base of the list screens' views: the back button and the card scroll. The view clears its
// scroll when it is disposed, so every card goes back to the pool when the screen is left.

#include <functional>

#include "engine/scene/Field.h"
#include "frame/ui/BaseScreenView.h"
#include "widgets/addon_cards/AddonsScrollRect.h"

namespace screens {

class AddonCardsScreenView : public frame::BaseScreenView {
public:
    engine::Widget<engine::Button> backButton{this, "backButton"};
    engine::Widget<widgets::AddonsScrollRect> AddonsScrollRect{this, "AddonsScrollRect"};

    void SetupEventListeners(std::function<void()> onBackButtonClicked, std::function<void(int)> onCardButtonClicked) {
        RemoveEventListeners();
        Listen(backButton, std::move(onBackButtonClicked));
        Listen(AddonsScrollRect->OnCardClick, std::move(onCardButtonClicked));
    }

    void Dispose() override {
        if (AddonsScrollRect) AddonsScrollRect->Dispose();
        BaseScreenView::Dispose();
    }
};

}  // namespace screens
