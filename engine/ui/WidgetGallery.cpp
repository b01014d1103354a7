/*
 * Builds a page of sample widgets from scene objects, entirely in code. A local builder turns
 * style names into sprites, colours, fonts and sizes, and Build chains its helpers into one tree:
 * a root canvas, a vertical scroll, a content column, and then one section after another. Sections
 * join the column in the order they are created, so moving a block of code moves it on the page.
 * Two subscriptions at the end let the install button and the search field write into labels,
 * which they reach through handles rather than references.
 */
#include "engine/ui/WidgetGallery.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputCaret.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {

// Holds references to the scene and the style sheet, not copies, so a builder must not outlive
// either; Build keeps one as a local. Helpers hand back the object or component they made, so the
// caller can override the defaults set here.
class Builder {
public:
    Builder(Scene& scene, const StyleSheet& style) : _scene(scene), _style(style) {}

    GameObject& Object(const std::string& name, GameObject& parent) {
        return *_scene.CreateGameObject(name, &parent);
    }

    // A fixed-size rectangle inside a layout (the layout places it).
    GameObject& Sized(const std::string& name, GameObject& parent, float width, float height,
                      float flexibleWidth = -1) {
        GameObject& o = Object(name, parent);
        auto e = o.AddComponent<LayoutElement>();
        // A negative size leaves that axis unset, as in the rows that pass -1 for width and give
        // only a height. The height is also set as the minimum, so a tight layout has a floor for
        // it, while the width is only a preference. A flexible width of 0 is still set explicitly;
        // only negative values skip it.
        if (width >= 0) e->SetPreferredWidth(width);
        if (height >= 0) {
            e->SetPreferredHeight(height);
            e->SetMinHeight(height);
        }
        if (flexibleWidth >= 0) e->SetFlexibleWidth(flexibleWidth);
        return o;
    }

    // Sliced drawing keeps the rounded corners at their own size while the middle stretches, so
    // one sprite serves a panel of any size. The raycast setting is left alone; callers that use a
    // panel as decoration inside a control turn it off on the returned image.
    Handle<Image> Panel(GameObject& o, const std::string& colorName, float radius) {
        auto image = o.AddComponent<Image>();
        image->SetSprite(_style.roundedPanel(radius));
        image->SetType(Image::Type::Sliced);
        image->SetColor(_style.color(colorName));
        return image;
    }

    Handle<Image> Icon(GameObject& parent, const std::string& name, const std::string& icon, float size) {
        GameObject& o = Sized(name, parent, size, size);
        auto image = o.AddComponent<Image>();
        image->SetSprite(_style.icon(icon));
        image->SetPreserveAspect(true);
        // An icon is decoration: with raycasts off, a tap on it goes to the control behind it,
        // such as the button that contains it.
        image->SetRaycastTarget(false);
        return image;
    }

    Handle<Text> Label(GameObject& parent, const std::string& name, const std::string& text,
                       const std::string& type, const std::string& colorName,
                       TextAnchor alignment = TextAnchor::MiddleLeft) {
        GameObject& o = Object(name, parent);
        auto label = o.AddComponent<Text>();
        // The type name gives only the size and the font style. The colour is a separate argument,
        // so the same type can appear as normal, secondary or disabled text.
        const TextStyle ts = _style.textStyle(type);
        label->SetFont(_style.font());
        label->SetFontSize(ts.size);
        label->SetFontStyle(ts.style);
        label->SetColor(_style.color(colorName));
        label->SetAlignment(alignment);
        // Text taller than its rectangle is still drawn instead of being cut off, which matters
        // for labels stretched over a parent whose height is fixed.
        label->SetVerticalOverflow(Text::VerticalWrapMode::Overflow);
        label->SetRaycastTarget(false);
        label->SetText(text);
        return label;
    }

    // A label that fills its parent (for buttons and chips).
    Handle<Text> FillLabel(GameObject& parent, const std::string& text, const std::string& type,
                           const std::string& colorName) {
        auto label = Label(parent, "Label", text, type, colorName, TextAnchor::MiddleCenter);
        label->rectTransform().StretchToParent();
        // With horizontal overflow, a caption wider than its button or chip stays on one line and
        // runs past the edges instead of wrapping.
        label->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
        return label;
    }

    HorizontalLayoutGroup& Row(GameObject& o, float spacing, TextAnchor alignment = TextAnchor::MiddleLeft) {
        auto row = o.AddComponent<HorizontalLayoutGroup>();
        row->SetSpacing(spacing);
        row->SetChildAlignment(alignment);
        // With forced expansion off on both axes, spare width goes to children that ask for it
        // through a flexible width. Rows that need a child pushed to the far end rely on this, as
        // the sound row does.
        row->SetChildForceExpandWidth(false);
        row->SetChildForceExpandHeight(false);
        return *row;
    }

    VerticalLayoutGroup& Column(GameObject& o, float spacing, RectOffset padding = {}) {
        auto column = o.AddComponent<VerticalLayoutGroup>();
        column->SetSpacing(spacing);
        column->SetPadding(padding);
        // Only the height expansion is turned off, so children stay packed under each other
        // instead of spreading over spare height. The width settings keep the component's
        // defaults.
        column->SetChildForceExpandHeight(false);
        return *column;
    }

    // A white rounded card with a caption, laid out as a column.
    GameObject& Card(GameObject& parent, const std::string& name, const std::string& caption) {
        GameObject& card = Object(name, parent);
        Panel(card, "surface", _style.radius("card"));
        const float pad = _style.spacing("l");
        Column(card, _style.spacing("m"), {pad, pad, pad, pad});
        // The card sets no size of its own; its column works from the children. The caption is
        // added first so that whatever the caller adds next lands below it. An empty caption
        // creates no label, so no blank line or extra gap appears.
        if (!caption.empty()) Label(card, "Caption", caption, "caption", "textSecondary");
        return card;
    }

    Handle<Button> PrimaryButton(GameObject& parent, const std::string& name, const std::string& text,
                                 const std::string& icon, float width) {
        GameObject& o = Sized(name, parent, width, _style.size("buttonHeight"));
        Panel(o, "primary", _style.radius("button"));
        auto button = o.AddComponent<Button>();
        ColorBlock colors;
        colors.pressedColor = Color(0.8f, 0.8f, 0.85f, 1.f);
        button->SetColors(colors);
        // The icon and the label sit in a stretched inner row rather than directly on the button,
        // so the pair is centred as one group. Without an icon, the label alone is centred.
        GameObject& inner = Object("Content", o);
        inner.rectTransform().StretchToParent();
        Row(inner, _style.spacing("s"), TextAnchor::MiddleCenter);
        if (!icon.empty()) Icon(inner, "Icon", icon, _style.size("iconSmall"));
        auto label = Label(inner, "Label", text, "button", "onPrimary", TextAnchor::MiddleCenter);
        label->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
        return button;
    }

    Handle<Button> OutlineButton(GameObject& parent, const std::string& name, const std::string& text,
                                 float width, bool enabled) {
        GameObject& o = Sized(name, parent, width, _style.size("buttonHeight"));
        auto image = o.AddComponent<Image>();
        image->SetSprite(_style.roundedOutline(_style.radius("button"), 4.f));
        image->SetType(Image::Type::Sliced);
        // The enabled flag drives the outline, the caption colour and the interactable state
        // together. A disabled button gets its grey look from the colours chosen here at build
        // time, so enabling it later means changing those colours too.
        image->SetColor(_style.color(enabled ? "primary" : "textDisabled"));
        auto button = o.AddComponent<Button>();
        button->SetInteractable(enabled);
        FillLabel(o, text, "button", enabled ? "primary" : "textDisabled");
        return button;
    }

    // A switch: a grey track with the knob left; when on, a coloured track with the knob right.
    Handle<Toggle> Switch(GameObject& parent, const std::string& name, bool on) {
        const float w = _style.size("toggleWidth"), h = _style.size("toggleHeight");
        GameObject& o = Sized(name, parent, w, h);
        Panel(o, "track", _style.radius("toggle"));
        // The off state is drawn by the object itself, with its grey track and left knob. The on
        // state is a child stretched over it with its own track and right knob, and its coloured
        // track is what the toggle receives as its graphic.
        Knob(o, 0.f, w, h);
        GameObject& onState = Object("On", o);
        onState.rectTransform().StretchToParent();
        auto onTrack = Panel(onState, "primary", _style.radius("toggle"));
        // The overlay covers the whole switch, so it must not take the taps meant for the object
        // that carries the toggle.
        onTrack->SetRaycastTarget(false);
        Knob(onState, 1.f, w, h);
        auto toggle = o.AddComponent<Toggle>();
        toggle->SetGraphic(Handle<Graphic>(onTrack.Get()));
        // The starting state is set without notifying, so building the page does not look like a
        // user's change.
        toggle->SetIsOnWithoutNotify(on);
        return toggle;
    }

    void Knob(GameObject& track, float side, float w, float h) {
        GameObject& knob = Object("Knob", track);
        auto& rt = knob.rectTransform();
        // The same value serves as anchor and pivot, so side 0 lines up the left edges of knob and
        // track, and side 1 the right edges; the inset then moves the knob inwards. With h = 60
        // the knob is 60 - 2 * 6 = 48 across, 6 from its end of the track and, being centred, 6
        // from the top and bottom.
        const float inset = 6.f, d = h - 2 * inset;
        rt.SetAnchors({side, 0.5f}, {side, 0.5f});
        rt.SetPivot({side, 0.5f});
        rt.SetSizeDelta({d, d});
        rt.SetAnchoredPosition({side == 0.f ? inset : -inset, 0.f});
        auto image = knob.AddComponent<Image>();
        image->SetSprite(_style.disc(d));
        image->SetRaycastTarget(false);
        (void)w;
    }

    Handle<Toggle> Checkbox(GameObject& parent, const std::string& name, bool on) {
        // The box is a square with the switch's height, so rows with either control can share one
        // row height.
        const float s = _style.size("toggleHeight");
        GameObject& o = Sized(name, parent, s, s);
        auto box = o.AddComponent<Image>();
        box->SetSprite(_style.roundedOutline(14.f, 4.f));
        box->SetType(Image::Type::Sliced);
        box->SetColor(_style.color("textDisabled"));
        GameObject& checked = Object("Checked", o);
        checked.rectTransform().StretchToParent();
        // The fill uses the outline's corner radius, 14, so it covers the empty box exactly when
        // checked. Change both radii together.
        auto fill = Panel(checked, "success", 14.f);
        fill->SetRaycastTarget(false);
        GameObject& mark = Object("Check", checked);
        mark.rectTransform().StretchToParent();
        auto markImage = mark.AddComponent<Image>();
        markImage->SetSprite(_style.icon("check"));
        markImage->SetPreserveAspect(true);
        markImage->SetRaycastTarget(false);
        auto toggle = o.AddComponent<Toggle>();
        toggle->SetGraphic(Handle<Graphic>(fill.Get()));
        toggle->SetIsOnWithoutNotify(on);
        return toggle;
    }

    // A search field: icon, the text area with its caret and placeholder, and the clear button.
    Handle<InputField> SearchField(GameObject& parent, const std::string& name,
                                   const std::string& placeholder) {
        const float height = _style.size("inputHeight");
        // No width is given, so the field takes whatever its parent column assigns.
        GameObject& o = Sized(name, parent, -1, height);
        Panel(o, "inputField", _style.radius("inputField"));
        auto& row = Row(o, _style.spacing("s"));
        row.SetPadding({_style.spacing("m"), _style.spacing("s"), 0, 0});
        // These two calls override the row's default of not expanding heights, so that the text
        // area, which has no height of its own, fills the field from top to bottom.
        row.SetChildControlHeight(true);
        row.SetChildForceExpandHeight(true);
        Icon(o, "SearchIcon", "search", _style.size("iconSmall"));
        GameObject& area = Object("TextArea", o);
        // The text area is the one child with a flexible width, so it takes all the space left
        // between the search icon and the clear button. The mask then clips text that is longer
        // than that space.
        area.AddComponent<LayoutElement>()->SetFlexibleWidth(1);
        area.AddComponent<RectMask2D>();
        auto text = Label(area, "Text", "", "input", "text");
        text->rectTransform().StretchToParent();
        auto placeholderText = Label(area, "Placeholder", placeholder, "input", "textDisabled");
        placeholderText->rectTransform().StretchToParent();
        // The caret is a child of the text and stretched over it, so both share one rectangle and
        // the caret is clipped by the same mask.
        GameObject& caret = Object("Caret", text->gameObject());
        caret.rectTransform().StretchToParent();
        caret.AddComponent<InputCaret>();
        GameObject& clear = Sized("clearButton", o, height, height);
        auto clearHit = clear.AddComponent<Image>();
        // The clear image is invisible but gives the button a hit area as large as the field is
        // high, well beyond the small icon drawn in the middle.
        clearHit->SetColor(Color::Clear());
        GameObject& clearIcon = Object("Icon", clear);
        clearIcon.rectTransform().SetSizeDelta({_style.size("iconSmall"), _style.size("iconSmall")});
        auto clearImage = clearIcon.AddComponent<Image>();
        clearImage->SetSprite(_style.icon("clear"));
        clearImage->SetRaycastTarget(false);
        auto clearButton = clear.AddComponent<Button>();
        clearButton->SetTransition(Selectable::Transition::None);
        auto field = o.AddComponent<InputField>();
        field->SetTransition(Selectable::Transition::None);
        // The field only connects parts that already exist, so the text, placeholder and clear
        // button have to be created before this point.
        field->SetTextComponent(text);
        field->SetPlaceholder(Handle<Graphic>(placeholderText.Get()));
        field->SetClearButton(clearButton);
        field->caretColor = _style.color("caret");
        field->selectionColor = _style.color("selection");
        field->caretWidth = _style.size("caretWidth");
        return field;
    }

    Scene& _scene;
    const StyleSheet& _style;
};

}  // namespace

Handle<GameObject> WidgetGallery::BuildFromContent(Scene& scene, std::shared_ptr<AssetCatalogue> catalogue) {
    // The smaller ratio wins, so the page's scale suits both dimensions. A 1440 x 2560 screen
    // gives 1.33 for both; a 1080 x 2400 screen gives min(1, 1.25) = 1.
    const float density = std::min(scene.ScreenSize().x / 1080.f, scene.ScreenSize().y / 1920.f);
    auto style = StyleSheet::Load(std::move(catalogue), "style/style.json", density);
    Text::SetDefaultFont(style->font());
    // Build only borrows the style sheet: its builder is a local and its callbacks capture
    // handles, so none of them refers to the sheet after the return.
    return Build(scene, *style);
}

Handle<GameObject> WidgetGallery::Build(Scene& scene, const StyleSheet& style) {
    Builder b(scene, style);
    auto root = scene.CreateGameObject("Gallery");
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();

    // The background comes first under the root so that the scroll, a later sibling, is drawn on
    // top of it.
    GameObject& background = b.Object("Background", *root);
    background.rectTransform().StretchToParent();
    background.AddComponent<Image>()->SetColor(style.color("background"));

    // The page: a vertical scroll over a column of sections.
    GameObject& scrollObject = b.Object("galleryScroll", *root);
    scrollObject.rectTransform().StretchToParent();
    auto scrollHit = scrollObject.AddComponent<Image>();
    // An invisible image gives the scroll something to hit, so a drag can also start in the gaps
    // between cards.
    scrollHit->SetColor(Color::Clear());
    auto scroll = scrollObject.AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject& viewport = b.Object("Viewport", scrollObject);
    viewport.rectTransform().StretchToParent();
    viewport.AddComponent<RectMask2D>();
    GameObject& content = b.Object("Content", viewport);
    auto& contentRect = content.rectTransform();
    // Anchoring to the viewport's top edge, with the pivot at the top, makes the content as wide
    // as the viewport and lets it grow downwards. The fitter below sets the height from the
    // column's preferred height, and that height decides how far the page scrolls.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1.f});
    contentRect.SetSizeDelta({0, 0});
    const float margin = style.spacing("l");
    b.Column(content, style.spacing("l"), {margin, margin, style.spacing("xl"), style.spacing("xl")});
    content.AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetViewport(Handle<RectTransform>(&viewport.rectTransform()));
    scroll->SetContent(Handle<RectTransform>(&contentRect));
    // The width left inside a card at the 1080 reference: the page margin and the card's padding
    // are taken off on both sides. With a spacing "l" of 40 this is 1080 - 80 - 80 = 920. It must
    // follow any change to either padding, since the slider uses it as its preferred width.
    const float inner = 1080.f - 2 * margin - 2 * style.spacing("l");

    // Header.
    GameObject& header = b.Object("Header", content);
    b.Column(header, style.spacing("xs"));
    b.Label(header, "Title", "Widget gallery", "display", "text");
    b.Label(header, "Subtitle", "Галерея виджетов — every widget kind in one place", "body", "textSecondary");

    // Buttons.
    GameObject& buttons = b.Card(content, "ButtonsCard", "BUTTONS");
    GameObject& buttonRow = b.Object("Row", buttons);
    b.Row(buttonRow, style.spacing("m"));
    // The three widths add up to 380 + 260 + 260 = 900, plus two gaps. Check that sum against the
    // card's inner width before widening a button or adding one.
    auto install = b.PrimaryButton(buttonRow, "galleryButton", "Install", "download", 380);
    b.OutlineButton(buttonRow, "cancelButton", "Cancel", 260, true);
    b.OutlineButton(buttonRow, "disabledButton", "Disabled", 260, false);
    auto status = b.Label(buttons, "statusText", "Tap a button", "caption", "textSecondary");

    // Toggles and a slider.
    GameObject& toggles = b.Card(content, "TogglesCard", "TOGGLES AND SLIDER");
    GameObject& soundRow = b.Sized("SoundRow", toggles, -1, style.size("toggleHeight"));
    b.Row(soundRow, style.spacing("m"));
    b.Icon(soundRow, "SoundIcon", "sound", style.size("icon"));
    b.Label(soundRow, "SoundLabel", "Sound", "body", "text")
        ->gameObject()
        .AddComponent<LayoutElement>()
        ->SetFlexibleWidth(1);
    b.Switch(soundRow, "soundToggle", true);
    GameObject& agreeRow = b.Sized("AgreeRow", toggles, -1, style.size("toggleHeight"));
    b.Row(agreeRow, style.spacing("m"));
    b.Checkbox(agreeRow, "agreeToggle", false);
    b.Label(agreeRow, "AgreeLabel", "Я согласен с условиями", "body", "text");

    GameObject& sliderObject = b.Sized("volumeSlider", toggles, inner, 56);
    auto sliderHit = sliderObject.AddComponent<Image>();
    sliderHit->SetColor(Color::Clear());
    GameObject& track = b.Object("Track", sliderObject);
    track.rectTransform().SetAnchors({0, 0.5f}, {1, 0.5f});
    // The track is 56 shorter than the slider, the diameter of the handle, which leaves 28 free at
    // each end. The handle can then be centred on either end of the track without leaving the
    // slider's rectangle. With a slider 920 wide the track is 864.
    track.rectTransform().SetSizeDelta({-56, 16});
    b.Panel(track, "track", 8)->SetRaycastTarget(false);
    GameObject& fill = b.Object("Fill", track);
    // The right anchor at 0.6 matches the value given to the slider below; keep the two equal.
    fill.rectTransform().SetAnchors({0, 0}, {0.6f, 1});
    fill.rectTransform().SetSizeDelta({0, 0});
    b.Panel(fill, "primary", 8)->SetRaycastTarget(false);
    GameObject& handle = b.Object("Handle", track);
    handle.rectTransform().SetSizeDelta({56, 56});
    auto handleImage = handle.AddComponent<Image>();
    handleImage->SetSprite(style.disc(56));
    handleImage->SetColor(style.color("primary"));
    handleImage->SetRaycastTarget(false);
    auto slider = sliderObject.AddComponent<Slider>();
    slider->SetFillRect(Handle<RectTransform>(&fill.rectTransform()));
    slider->SetHandleRect(Handle<RectTransform>(&handle.rectTransform()));
    slider->SetValueWithoutNotify(0.6f);

    // A catalogue card: icon, two texts and a favourite star.
    GameObject& card = b.Object("AddonCard", content);
    b.Panel(card, "surface", style.radius("card"));
    auto& cardRow = b.Row(card, style.spacing("m"));
    cardRow.SetPadding({style.spacing("m"), style.spacing("l"), style.spacing("m"), style.spacing("m")});
    b.Icon(card, "Preview", "addon", style.size("iconLarge"));
    GameObject& texts = b.Object("Texts", card);
    b.Column(texts, style.spacing("xs"));
    texts.AddComponent<LayoutElement>()->SetFlexibleWidth(1);
    b.Label(texts, "Name", "Blocky Castles", "headline", "text");
    b.Label(texts, "Description", "Замки, башни и крепости · 4.8 ★", "caption", "textSecondary");
    GameObject& favorite = b.Sized("favoriteToggle", card, style.size("icon"), style.size("icon"));
    // The outline star belongs to the object itself and remains the tap target; the filled star is
    // stretched over it with raycasts off and serves as the toggle's graphic.
    auto favoriteOff = favorite.AddComponent<Image>();
    favoriteOff->SetSprite(style.icon("starOutline"));
    GameObject& favoriteOn = b.Object("On", favorite);
    favoriteOn.rectTransform().StretchToParent();
    auto favoriteOnImage = favoriteOn.AddComponent<Image>();
    favoriteOnImage->SetSprite(style.icon("star"));
    favoriteOnImage->SetRaycastTarget(false);
    auto favoriteToggle = favorite.AddComponent<Toggle>();
    favoriteToggle->SetGraphic(Handle<Graphic>(favoriteOnImage.Get()));
    favoriteToggle->SetIsOnWithoutNotify(true);

    // Progress: a horizontal fill with its percentage, a vertical fill, a radial spinner, a rotated tile.
    GameObject& progress = b.Card(content, "ProgressCard", "PROGRESS");
    GameObject& progressRow = b.Sized("Row", progress, -1, 140);
    b.Row(progressRow, style.spacing("l"));
    GameObject& barColumn = b.Object("Bar", progressRow);
    b.Column(barColumn, style.spacing("s"));
    barColumn.AddComponent<LayoutElement>()->SetFlexibleWidth(1);
    GameObject& barTrack = b.Sized("Track", barColumn, -1, 24);
    b.Panel(barTrack, "track", style.radius("track"));
    GameObject& barFill = b.Object("progressFill", barTrack);
    barFill.rectTransform().StretchToParent();
    auto barImage = b.Panel(barFill, "success", style.radius("track"));
    // Panel made the image sliced, so the type is replaced here. The fill spans the whole track
    // and the amount decides how much is drawn, so progress changes without touching the
    // rectangle. The percentage label below is plain text and must be changed along with the 0.65.
    barImage->SetType(Image::Type::Filled);
    barImage->SetFillMethod(Image::FillMethod::Horizontal);
    barImage->SetFillAmount(0.65f);
    b.Label(barColumn, "Percent", "65 %", "caption", "textSecondary");
    GameObject& vertical = b.Sized("VerticalFill", progressRow, 24, 120);
    b.Panel(vertical, "track", style.radius("track"));
    GameObject& verticalFill = b.Object("Fill", vertical);
    verticalFill.rectTransform().StretchToParent();
    auto verticalImage = b.Panel(verticalFill, "accent", style.radius("track"));
    verticalImage->SetType(Image::Type::Filled);
    verticalImage->SetFillMethod(Image::FillMethod::Vertical);
    // Draws 0.4 of the 120 height, a bar of 48.
    verticalImage->SetFillAmount(0.4f);
    auto spinner = b.Icon(progressRow, "spinner", "spinner", 120);
    spinner->SetType(Image::Type::Filled);
    spinner->SetFillMethod(Image::FillMethod::Radial360);
    spinner->SetFillOrigin(static_cast<int>(Image::Origin360::Top));
    // Draws 0.7 of the circle, an arc of 252 degrees that starts at the top.
    spinner->SetFillAmount(0.7f);
    // The holder takes the place in the row, so the layout never resizes or moves the tile itself.
    // A square of 80 turned by 30 degrees spans 80 * (0.866 + 0.5), about 109, and so fits in the
    // holder's 120.
    GameObject& tileHolder = b.Sized("TileHolder", progressRow, 120, 120);
    GameObject& tile = b.Object("RotatedTile", tileHolder);
    tile.rectTransform().SetSizeDelta({80, 80});
    tile.rectTransform().SetLocalRotation(30.f);
    tile.AddComponent<Image>()->SetColor(style.color("accent"));

    // Rich text with a link, and the three alignments.
    GameObject& textCard = b.Card(content, "TextCard", "TEXT");
    auto rich =
        b.Label(textCard, "termsText",
                "Rich text: <b>bold</b>, <i>italic</i>, <color=#E5484D>colour</color>, <size=44>size</size>. "
                "Read the <color=#4F6BED><link=\"https://example.org/terms\">terms of use</link></color> "
                "before you install an add-on.",
                "body", "text", TextAnchor::UpperLeft);
    // Label turns raycasts off; this text needs them back so that its link can be tapped.
    rich->SetRaycastTarget(true);
    b.Label(textCard, "Left", "Left aligned", "caption", "textSecondary", TextAnchor::MiddleLeft);
    b.Label(textCard, "Center", "По центру", "caption", "textSecondary", TextAnchor::MiddleCenter);
    b.Label(textCard, "Right", "Right aligned", "caption", "textSecondary", TextAnchor::MiddleRight);

    // A horizontal scroll of chips inside the vertical page.
    GameObject& chipsObject = b.Sized("chipsScroll", content, -1, style.size("chipHeight"));
    chipsObject.AddComponent<Image>()->SetColor(Color::Clear());
    // The scroll object carries the mask itself, so this strip has no separate viewport object and
    // sets only its content.
    chipsObject.AddComponent<RectMask2D>();
    auto chips = chipsObject.AddComponent<ScrollRect>();
    chips->SetVertical(false);
    GameObject& chipContent = b.Object("Content", chipsObject);
    auto& chipRect = chipContent.rectTransform();
    // The page's content setup turned on its side: the chips are anchored to the left edge at full
    // height with the pivot on the left, so the fitter's width extends them to the right.
    chipRect.SetAnchors({0, 0}, {0, 1});
    chipRect.SetPivot({0, 0.5f});
    chipRect.SetSizeDelta({0, 0});
    auto& chipRow = b.Row(chipContent, style.spacing("s"));
    chipRow.SetChildControlHeight(true);
    chipRow.SetChildForceExpandHeight(true);
    chipContent.AddComponent<ContentSizeFitter>()->SetHorizontalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    chips->SetContent(Handle<RectTransform>(&chipRect));
    const std::vector<std::string> names = {"Все",      "Mods",  "Maps",    "Skins",
                                            "Textures", "Seeds", "Shaders", "Worlds"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        GameObject& chip =
            b.Sized("Chip" + std::to_string(i), chipContent, 60.f + 26.f * names[i].size(), -1);
        b.Panel(chip, i == 0 ? "primary" : "surface", style.radius("chip"));
        chip.AddComponent<Button>();
        b.FillLabel(chip, names[i], "caption", i == 0 ? "onPrimary" : "text");
    }

    // A faded group.
    GameObject& faded = b.Card(content, "FadedCard", "CANVAS GROUP ALPHA 0.5");
    // The alpha belongs to the group, so it fades the card's panel, caption and text together
    // while their own colours stay unchanged.
    faded.AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    b.Label(faded, "Body", "Everything in this card is drawn at half opacity.", "body", "text");

    // A text field (search as the add-on list has it) that echoes what is typed.
    GameObject& inputCard = b.Card(content, "InputCard", "TEXT FIELD");
    auto input = b.SearchField(inputCard, "galleryInputField", "Search add-ons");
    // The prefix is repeated in the change callback below; keep the two the same, or the line
    // changes its wording at the first key press.
    auto echo = b.Label(inputCard, "inputEcho", "Typed: ", "caption", "textSecondary");

    // More cards below the first screen, for scrolling.
    for (int i = 1; i <= 4; ++i) {
        GameObject& item = b.Card(content, "ListItem" + std::to_string(i), "");
        b.Label(item, "Title", "List item " + std::to_string(i), "headline", "text");
    }

    // Buttons report into the status line.
    Handle<Text> statusHandle = status;
    install->onClick()
        .Subscribe([statusHandle] {
            if (Text* t = statusHandle.TryGet()) t->SetText("Install tapped");
        })
        .Release();
    Handle<Text> echoHandle = echo;
    input->onValueChanged()
        .Subscribe([echoHandle](const std::string& value) {
            if (Text* t = echoHandle.TryGet()) t->SetText("Typed: " + value);
        })
        .Release();
    return root;
}

}  // namespace engine
