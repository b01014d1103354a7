#pragma once
// The favourite add-ons as cards, and a text that fades in when there are none.

#include "engine/scene/Field.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/common/AddonCardsScreenView.h"

namespace screens {

class FavoriteAddonsScreenView final : public engine::ComponentT<FavoriteAddonsScreenView, AddonCardsScreenView> {
public:
    static constexpr double kFadeSeconds = 0.25;

    // Inactive in the template.
    engine::Widget<engine::Text> noFavoritesText{this, "noFavoritesText"};
    // "Removed · Undo" after a favourite left the list; inactive in the template.
    engine::Widget<engine::Image> undoBar{this, "undoBar", engine::Optional};
    engine::Widget<engine::Button> undoButton{this, "undoButton", engine::Optional};

    void ShowUndo(bool show) {
        if (undoBar) undoBar->gameObject().SetActive(show);
    }
    bool UndoShown() const { return undoBar && undoBar->gameObject().activeSelf(); }
    void HideNoFavoritesLable() {
        engine::Tweens::Kill(noFavoritesText.handle());
        noFavoritesText->gameObject().SetActive(false);
    }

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
