#pragma once
// The favourite add-ons as cards, and a text that fades in when there are none.

#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "screens/common/AddonCardsScreenView.h"

namespace screens {

class FavoriteAddonsScreenView final : public engine::ComponentT<FavoriteAddonsScreenView, AddonCardsScreenView> {
public:
    static constexpr double kFadeSeconds = 0.25;

    FavoriteAddonsScreenView() = default;
    FavoriteAddonsScreenView(const FavoriteAddonsScreenView& other)
        : engine::ComponentT<FavoriteAddonsScreenView, AddonCardsScreenView>(other),
          noFavoritesText(other.noFavoritesText) {}

    // Inactive in the template.
    engine::Handle<engine::Text> noFavoritesText;

    void Awake() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;
    // Shows the text, fading it in from transparent.
    void ShowNoFavoritesLable();
};

}  // namespace screens
