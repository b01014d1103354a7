#pragma once
// The installed add-ons as cards, and a text that fades in when there are none.

#include "engine/scene/Field.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "screens/common/AddonCardsScreenView.h"

namespace screens {

class InstalledAddonsScreenView final
    : public engine::ComponentT<InstalledAddonsScreenView, AddonCardsScreenView> {
public:
    static constexpr double kFadeSeconds = 0.25;

    // Inactive in the template.
    engine::Widget<engine::Text> noInstallsText{this, "noInstallsText"};

    // Shows the text, fading it in from transparent (once).
    void ShowNoInstallsText() {
        engine::Text& text = *noInstallsText;
        if (text.gameObject().activeSelf()) return;
        text.gameObject().SetActive(true);
        engine::Tweens::Kill(noInstallsText.handle());
        text.SetColor(text.color().WithAlpha(0.f));
        engine::Tweens::Fade(noInstallsText.handle(), 1.f, kFadeSeconds);
    }
};

}  // namespace screens
