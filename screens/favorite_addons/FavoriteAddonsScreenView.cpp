/*
 * Finds the no-favourites text, remaps its reference along with the base view's, and fades it in
 * on request.
 */
#include "screens/favorite_addons/FavoriteAddonsScreenView.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "ui/popups/WidgetField.h"

namespace screens {

void FavoriteAddonsScreenView::Awake() {
    AddonCardsScreenView::Awake();
    ui::BindWidgetField(noFavoritesText, gameObject(), "noFavoritesText");
}

void FavoriteAddonsScreenView::RemapReferences(const engine::ReferenceRemap& remap) {
    AddonCardsScreenView::RemapReferences(remap);
    remap(noFavoritesText);
}

void FavoriteAddonsScreenView::ShowNoFavoritesLable() {
    engine::Text& text = *noFavoritesText;
    if (text.gameObject().activeSelf()) return;  // already shown or fading in
    text.gameObject().SetActive(true);
    engine::Tweens::Kill(noFavoritesText);
    // Alpha drops to 0 before the fade starts, so the text rises from transparent to opaque over
    // kFadeSeconds (0.25 s).
    text.SetColor(text.color().WithAlpha(0.f));
    engine::Tweens::Fade(noFavoritesText, 1.f, kFadeSeconds);
}

}  // namespace screens
