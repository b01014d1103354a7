#pragma once
// The favourite add-ons as cards, and a text that fades in when there are none.

#include "engine/scene/Field.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "screens/common/AddonCardsScreenView.h"

namespace screens {

class FavoriteAddonsScreenView final : public engine::ComponentT<FavoriteAddonsScreenView, AddonCardsScreenView> {
public:
    static constexpr double kFadeSeconds = 0.25;

    // Inactive in the template.
    engine::Widget<engine::Text> noFavoritesText{this, "noFavoritesText"};

    // Shows the text, fading it in from transparent (once: a second call leaves the fade running).
    void ShowNoFavoritesLable() {
        engine::Text& text = *noFavoritesText;
        if (text.gameObject().activeSelf()) return;
        text.gameObject().SetActive(true);
        engine::Tweens::Kill(noFavoritesText.handle());
        text.SetColor(text.color().WithAlpha(0.f));
        engine::Tweens::Fade(noFavoritesText.handle(), 1.f, kFadeSeconds);
    }
};

}  // namespace screens
