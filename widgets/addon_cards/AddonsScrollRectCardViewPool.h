#pragma once
// The app-wide pool of add-on cards, shared by the list screens: it makes a card (an injected copy of
// the card template) only when none is free, and keeps returned cards for the life of the app.

#include <memory>

#include "engine/di/MemoryPool.h"
#include "widgets/addon_cards/AddonCardDto.h"
#include "widgets/addon_cards/AddonScrollRectCardView.h"

namespace widgets {

class AddonsScrollRectCardViewPool final
    : public engine::MemoryPool<AddonScrollRectCardView, std::shared_ptr<const AddonCardDto>> {
protected:
    void Reinitialize(std::shared_ptr<const AddonCardDto> addonCardData, AddonScrollRectCardView& view) override {
        view.Initialize(addonCardData);
    }
    void OnDespawned(AddonScrollRectCardView& view) override {
        view.OnDespawned();
        MemoryPool::OnDespawned(view);
    }
};

}  // namespace widgets
