/*
 * Builds the object trees for the banner strip and the consent form entirely in code, from small
 * helpers for a panel, a label and a text button. The banner uses fixed anchors inside a strip of
 * set size, while the form is a layout column whose height follows its texts. Builders return a
 * handle to the top object, and destroying that object removes the whole tree. The form reaches
 * its session only through weak pointers, so the widgets never decide how long the session lives.
 */
#include "engine/sdk/AdOverlayWidgets.h"

#include <algorithm>

#include "engine/localization/SystemLanguage.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/sdk/ConsentDialogSession.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/StyleSheet.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::sdk {
namespace {
constexpr Color kDim{0.f, 0.f, 0.f, 0.6f};
constexpr Color kSurface{1.f, 1.f, 1.f, 1.f};
constexpr Color kInk{0.13f, 0.13f, 0.15f, 1.f};
constexpr Color kMuted{0.4f, 0.4f, 0.45f, 1.f};
constexpr Color kAccent{0.10f, 0.45f, 0.91f, 1.f};
constexpr Color kBannerBack{0.86f, 0.9f, 0.97f, 1.f};

// The consent form's words in the system's language, as the networks' own forms are (English
// elsewhere): the app's language setting is the app's, not the SDK's.
struct ConsentWords {
    const char* title;
    const char* body;
    const char* accept;
    const char* decline;
};

ConsentWords ConsentWordsForTheSystem() {
    // Only the exact code "ru" selects Russian; any other value falls through to the English
    // words.
    if (SystemLanguage::FromEnvironment() == "ru")
        return {"Ваша конфиденциальность",
                "Это приложение показывает рекламу двух тестовых рекламных сетей. С вашего согласия они "
                "могут использовать данные о вашем устройстве, чтобы подбирать рекламу для вас. Без "
                "согласия реклама тоже будет, только не персонализированная.",
                "Согласиться", "Не соглашаться"};
    return {"Your privacy",
            "This app shows ads from two test ad networks. With your consent they may use data about your "
            "device to personalise the ads you see. Without it you still see ads, only not personalised "
            "ones.",
            "Consent", "Do not consent"};
}

std::shared_ptr<Sprite> Rounded(float radius) {
    static std::shared_ptr<Sprite> cache[64];
    // The fraction is dropped and the result kept within 1 to 63, so slot 0 stays unused: 20.f
    // uses slot 20, 8.9f slot 8 and 100.f slot 63. Each sprite is made once and then shared by
    // every panel of that radius until the program ends.
    const int px = std::clamp(static_cast<int>(radius), 1, 63);
    auto& slot = cache[px];
    if (!slot) slot = StyleSheet::MakeRoundedSprite(px, 0.f, 100.f);
    return slot;
}
}  // namespace

// Insets the object by the same margin on all four sides of its anchor box. In the 960 × 150
// banner, anchors from (0, 0.6) to (0.12, 1) span 115.2 × 60, and a margin of 10 leaves 95.2 × 40.
void AdOverlayWidgets::Place(GameObject& object, Vec2 anchorMin, Vec2 anchorMax, float margin) {
    auto& rt = object.rectTransform();
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetOffsetMin({margin, margin});
    rt.SetOffsetMax({-margin, -margin});
}

Handle<Image> AdOverlayWidgets::Panel(GameObject& parent, const std::string& name, Color color,
                                      float radius) {
    auto object = parent.scene().CreateGameObject(name, &parent);
    auto image = object->AddComponent<Image>();
    // A radius of 0 leaves the image without a sprite, a plain rectangle. Slicing keeps the
    // corners at their own size when the panel is stretched.
    if (radius > 0.f) {
        image->SetSprite(Rounded(radius));
        image->SetType(Image::Type::Sliced);
    }
    image->SetColor(color);
    return image;
}

Handle<Text> AdOverlayWidgets::Label(GameObject& parent, const std::string& name, const std::string& text,
                                     int size, Color color, TextAnchor alignment) {
    auto object = parent.scene().CreateGameObject(name, &parent);
    // Fills the parent by default; callers that want less call Place afterwards, and inside a
    // layout group the group sets the rect.
    object->rectTransform().StretchToParent();
    auto label = object->AddComponent<Text>();
    label->SetFontSize(size);
    // Large system text shrinks back into the SDK's fixed boxes rather than spilling out of them.
    label->SetResizeTextForBestFit(true);
    // Integer arithmetic, rounded down: 44 may shrink to 33 and 26 to 19. The lower bound of 1
    // matters only for a size of 1, where 1 * 3 / 4 gives 0.
    label->SetResizeTextMinSize(std::max(1, size * 3 / 4));
    label->SetResizeTextMaxSize(size);
    label->SetColor(color);
    label->SetAlignment(alignment);
    // Labels lie over their button's panel, so they must let the pointer through to the graphic
    // below.
    label->SetRaycastTarget(false);
    label->SetText(text);
    return label;
}

Handle<Button> AdOverlayWidgets::TextButton(GameObject& parent, const std::string& name,
                                            const std::string& text, Color background, Color foreground) {
    auto panel = Panel(parent, name, background, 20.f);
    GameObject& object = panel->gameObject();
    auto button = object.AddComponent<Button>();
    // The panel's own image is the graphic the button drives, so the background shows its states
    // and the label keeps its colour.
    button->SetTargetGraphic(Handle<Graphic>(panel.Get()));
    auto label = Label(object, "Label", text, 44, foreground);
    label->SetFontStyle(Text::FontStyleKind::Bold);
    return button;
}

Handle<GameObject> AdOverlayWidgets::BuildBanner(GameObject& parent, const std::string& network,
                                                 const std::string& unitId) {
    auto strip = Panel(parent, "AdBanner", kBannerBack, 8.f);
    auto& rt = strip->rectTransform();
    // Both anchors and the pivot sit at the bottom centre, so the strip keeps its size on any
    // parent width, rests on the bottom edge and extends upwards.
    rt.SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
    rt.SetPivot({0.5f, 0.f});
    rt.SetSizeDelta({960.f, 150.f});
    rt.SetAnchoredPosition({0.f, 0.f});
    GameObject& object = strip->gameObject();
    auto badge = Panel(object, "Badge", Color(0.98f, 0.75f, 0.18f, 1.f), 6.f);
    Place(badge->gameObject(), {0.f, 0.6f}, {0.12f, 1.f}, 10.f);
    Label(badge->gameObject(), "Text", "Ad", 30, kInk);
    auto title = Label(object, "Title", "Test Ad", 44, kInk);
    title->SetFontStyle(Text::FontStyleKind::Bold);
    // Replaces the full stretch set by Label. Title and caption meet at 0.45 of the height: of 150
    // units the title gets 82.5 and the caption 67.5, each less 6 at top and bottom. Both start at
    // 0.14, just right of the badge, which ends at 0.12.
    Place(title->gameObject(), {0.14f, 0.45f}, {1.f, 1.f}, 6.f);
    auto caption = Label(object, "Caption", "Banner · " + network + " stand-in · " + unitId, 26, kMuted);
    Place(caption->gameObject(), {0.14f, 0.f}, {1.f, 0.45f}, 6.f);
    return Handle<GameObject>(&object);
}

Handle<GameObject> AdOverlayWidgets::BuildConsentDialog(
    GameObject& parent, const std::shared_ptr<ConsentDialogSession>& session) {
    auto dim = Panel(parent, "ConsentDialog", kDim, 0.f);
    GameObject& root = dim->gameObject();
    root.rectTransform().StretchToParent();

    // A column sized to what it holds: the texts wrap at the panel's width and take the height their
    // lines need (at any system text size, in any language), and the buttons follow right below.
    constexpr float width = 920.f, side = 56.f, buttonHeight = 132.f;
    auto card = Panel(root, "Panel", kSurface, 36.f);
    GameObject& panel = card->gameObject();
    // Only the width is fixed; the size fitter below replaces the zero height. With 56 of padding
    // on each side, texts wrap at 920 - 112 = 808.
    panel.rectTransform().SetSizeDelta({width, 0.f});
    auto column = panel.AddComponent<VerticalLayoutGroup>();
    column->SetPadding({side, side, side, side});
    // The gap row further down has this spacing on both sides, so body and buttons end up 28 + 8 +
    // 28 = 64 apart, against 28 between the other rows.
    column->SetSpacing(28.f);
    column->SetChildControlWidth(true);
    column->SetChildControlHeight(true);
    column->SetChildForceExpandWidth(true);
    // Rows keep their preferred heights instead of sharing out spare space, so the buttons do not
    // stretch.
    column->SetChildForceExpandHeight(false);
    panel.AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // Texts that grow with their lines instead of shrinking into a box.
    auto flowing = [](const Handle<Text>& text) {
        // Undoes the best fit that Label switches on. Otherwise a text could shrink into its row,
        // when the row is meant to grow with the text at full size.
        text->SetResizeTextForBestFit(false);
        text->SetVerticalOverflow(Text::VerticalWrapMode::Overflow);
    };
    auto fixedHeight = [](GameObject& object, float height) {
        auto element = object.AddComponent<LayoutElement>();
        // Equal minimum and preferred heights pin the row, whatever its content would ask for.
        element->SetMinHeight(height);
        element->SetPreferredHeight(height);
    };
    const ConsentWords words = ConsentWordsForTheSystem();
    auto title = Label(panel, "Title", words.title, 56, kInk, TextAnchor::MiddleLeft);
    title->SetFontStyle(Text::FontStyleKind::Bold);
    flowing(title);
    auto body = Label(panel, "Body", words.body, 38, kMuted, TextAnchor::UpperLeft);
    body->SetLineSpacing(1.15f);
    flowing(body);
    // A little more room between the text and the buttons than between the rows.
    fixedHeight(*panel.scene().CreateGameObject("Gap", &panel), 8.f);

    // The handlers live as long as the buttons, so a strong pointer would tie the session's life
    // to the widgets. A click after the session has gone does nothing.
    std::weak_ptr<ConsentDialogSession> weak = session;
    // The column lays out children in the order they are created, so accept comes above decline.
    // The object names are the same in both languages; only the label text differs, so lookups by
    // name keep working.
    auto accept = TextButton(panel, "consentAcceptButton", words.accept, kAccent, kSurface);
    fixedHeight(accept->gameObject(), buttonHeight);
    // The dialog's buttons keep their handlers for their life.
    accept->onClick()
        .Subscribe([weak] {
            if (auto s = weak.lock()) s->Accept();
        })
        .Release();
    auto decline =
        TextButton(panel, "consentDeclineButton", words.decline, Color(0.92f, 0.93f, 0.95f, 1.f), kAccent);
    fixedHeight(decline->gameObject(), buttonHeight);
    decline->onClick()
        .Subscribe([weak] {
            if (auto s = weak.lock()) s->Decline();
        })
        .Release();
    return Handle<GameObject>(&root);
}

}  // namespace engine::sdk
