#pragma once
// The stand-in networks' own widgets, in a plain look of their own (the app's style sheet is the
// app's, not the SDK's): panels, labels and buttons, and the banner strip and consent dialog built
// from them. Widget names are fixed for automation: consentAcceptButton, consentDeclineButton.

#include <memory>
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace engine::sdk {

class ConsentDialogSession;

class AdOverlayWidgets {
public:
    // A rounded panel of the colour, placed by the caller.
    static Handle<Image> Panel(GameObject& parent, const std::string& name, Color color, float radius = 24.f);
    // A label that fills its parent.
    static Handle<Text> Label(GameObject& parent, const std::string& name, const std::string& text, int size,
                              Color color, TextAnchor alignment = TextAnchor::MiddleCenter);
    static Handle<Button> TextButton(GameObject& parent, const std::string& name, const std::string& text,
                                     Color background, Color foreground);
    // Anchors the object's rectangle between fractions of its parent, with a margin in units.
    static void Place(GameObject& object, Vec2 anchorMin, Vec2 anchorMax, float margin = 0.f);

    // The standard banner (960 × 150 units: 320 × 50 at density 3) at the bottom centre.
    static Handle<GameObject> BuildBanner(GameObject& parent, const std::string& network,
                                          const std::string& unitId);
    // The consent form as a dialog over a dimmed screen; its buttons answer the session.
    static Handle<GameObject> BuildConsentDialog(GameObject& parent,
                                                 const std::shared_ptr<ConsentDialogSession>& session);
};

}  // namespace engine::sdk
