/*
 * Fills a component registry with the names that scene files use for interface enumerations,
 * records and components. Enumerations and records come first, then the components, with each base
 * ahead of the components that inherit from it. Properties listed here are bound to setters or
 * small functions rather than to raw members, so loaded values pass through the same clamping and
 * change tracking as values set from code. Components without a listed property are registered by
 * name, and some, such as Text, also name their fields in their own class.
 */
#include "engine/ui/UiComponents.h"

#include "engine/scene/serialization/ComponentRegistry.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputCaret.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// The strings are the file format and the C++ identifiers are not: renaming an identifier leaves
// existing files readable, while changing a string breaks the files that use it.
void RegisterUiComponents(ComponentRegistry& r) {
    // Nine anchors, three rows by three columns, with the row named first.
    r.RegisterEnum<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                                {"UpperCenter", TextAnchor::UpperCenter},
                                {"UpperRight", TextAnchor::UpperRight},
                                {"MiddleLeft", TextAnchor::MiddleLeft},
                                {"MiddleCenter", TextAnchor::MiddleCenter},
                                {"MiddleRight", TextAnchor::MiddleRight},
                                {"LowerLeft", TextAnchor::LowerLeft},
                                {"LowerCenter", TextAnchor::LowerCenter},
                                {"LowerRight", TextAnchor::LowerRight}});
    r.RegisterEnum<Image::Type>(
        {{"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced}, {"Filled", Image::Type::Filled}});
    r.RegisterEnum<Image::FillMethod>({{"Horizontal", Image::FillMethod::Horizontal},
                                       {"Vertical", Image::FillMethod::Vertical},
                                       {"Radial360", Image::FillMethod::Radial360}});
    // Mirrors the enumeration in Text.h; a style added there also needs a pair here before a file
    // can name it.
    r.RegisterEnum<Text::FontStyleKind>({{"Normal", Text::FontStyleKind::Normal},
                                         {"Bold", Text::FontStyleKind::Bold},
                                         {"Italic", Text::FontStyleKind::Italic},
                                         {"BoldAndItalic", Text::FontStyleKind::BoldAndItalic}});
    // Both overflow enumerations of Text have a value called Overflow. They stay apart because
    // each is registered under its own C++ type.
    r.RegisterEnum<Text::HorizontalWrapMode>(
        {{"Wrap", Text::HorizontalWrapMode::Wrap}, {"Overflow", Text::HorizontalWrapMode::Overflow}});
    r.RegisterEnum<Text::VerticalWrapMode>(
        {{"Truncate", Text::VerticalWrapMode::Truncate}, {"Overflow", Text::VerticalWrapMode::Overflow}});
    r.RegisterEnum<ScrollRect::MovementType>({{"Unrestricted", ScrollRect::MovementType::Unrestricted},
                                              {"Elastic", ScrollRect::MovementType::Elastic},
                                              {"Clamped", ScrollRect::MovementType::Clamped}});
    r.RegisterEnum<ContentSizeFitter::FitMode>(
        {{"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
         {"MinSize", ContentSizeFitter::FitMode::MinSize},
         {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}});
    r.RegisterEnum<AspectRatioFitter::AspectMode>(
        {{"None", AspectRatioFitter::AspectMode::None},
         {"WidthControlsHeight", AspectRatioFitter::AspectMode::WidthControlsHeight},
         {"HeightControlsWidth", AspectRatioFitter::AspectMode::HeightControlsWidth},
         {"FitInParent", AspectRatioFitter::AspectMode::FitInParent},
         {"EnvelopeParent", AspectRatioFitter::AspectMode::EnvelopeParent}});
    r.RegisterEnum<CanvasScaler::ScaleMode>(
        {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
         {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}});
    r.RegisterEnum<CanvasScaler::ScreenMatchMode>(
        {{"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
         {"Expand", CanvasScaler::ScreenMatchMode::Expand},
         {"Shrink", CanvasScaler::ScreenMatchMode::Shrink}});
    r.RegisterEnum<Selectable::Transition>(
        {{"None", Selectable::Transition::None}, {"ColorTint", Selectable::Transition::ColorTint}});

    // Records are plain values read member by member, so each field is bound by a member pointer
    // and no setter runs.
    r.RegisterRecord<RectOffset>("RectOffset")
        .Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
    r.RegisterRecord<ColorBlock>("ColorBlock")
        .Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("disabledColor", &ColorBlock::disabledColor);

    r.Register<Camera>("Camera");
    r.Register<Canvas>("Canvas");
    // Both values go through setters, so the scaler gets to react to a loaded number as it would
    // to one set from code.
    r.Register<CanvasScaler>("CanvasScaler")
        .Property("matchWidthOrHeight", &CanvasScaler::SetMatchWidthOrHeight)
        .Property("scaleFactor", &CanvasScaler::SetScaleFactor);
    r.Register<RectMask2D>("RectMask2D");
    r.Register<SafeAreaFitter>("SafeAreaFitter");

    // Registered under its own name so that the graphics below can refer to it as their base.
    r.Register<Graphic>("Graphic");
    // Inherits takes the base's name as a string, so a misspelling is not caught when compiling.
    // The base must be the name used in its own Register call.
    r.Register<Image>("Image")
        .Inherits("Graphic")
        .Property("sprite", &Image::SetSprite)
        .Property("fillAmount", &Image::SetFillAmount)
        .Property("pixelsPerUnitMultiplier", &Image::SetPixelsPerUnitMultiplier);
    // These setters limit their values: a fontSize of 0 in a file becomes 1 and 5000 becomes 1000,
    // and the best-fit bounds are at least 1. Alignment, wrapping and the other settings carry
    // their file names in the Value fields of Text.
    r.Register<Text>("Text")
        .Inherits("Graphic")
        .Property("fontSize", &Text::SetFontSize)
        .Property("resizeTextMinSize", &Text::SetResizeTextMinSize)
        .Property("resizeTextMaxSize", &Text::SetResizeTextMaxSize);

    // The shared base of the controls below; these three properties need no repeating for buttons,
    // toggles, input fields and sliders.
    r.Register<Selectable>("Selectable")
        .Property("interactable", &Selectable::SetInteractable)
        .Property("targetGraphic", &Selectable::SetTargetGraphic)
        .Property("colors", &Selectable::SetColors);
    // Adds no property of its own to those of Selectable.
    r.Register<Button>("Button").Inherits("Selectable");
    // The loaded state is set without notifying, so building a toggle from a template does not
    // raise onValueChanged as a user's tap would. The value type is written out because a lambda
    // stands in for the setter.
    r.Register<Toggle>("Toggle")
        .Inherits("Selectable")
        .Property("graphic", &Toggle::SetGraphic)
        .Property<bool>("isOn", [](Toggle& t, bool on) { t.SetIsOnWithoutNotify(on); });
    // Its references, limit and caret look are scene fields.
    r.Register<InputField>("InputField")
        .Inherits("Selectable")
        .Property<std::string>("text",
                               [](InputField& f, const std::string& v) { f.SetTextWithoutNotify(v); });
    r.Register<InputCaret>("InputCaret").Inherits("Graphic");
    // The range, step and rectangles use the ordinary setters, while the value takes the variant
    // without notification, as Toggle does for isOn.
    r.Register<Slider>("Slider")
        .Inherits("Selectable")
        .Property("fillRect", &Slider::SetFillRect)
        .Property("handleRect", &Slider::SetHandleRect)
        .Property("minValue", &Slider::SetMinValue)
        .Property("maxValue", &Slider::SetMaxValue)
        .Property("wholeNumbers", &Slider::SetWholeNumbers)
        .Property<float>("value", [](Slider& s, float v) { s.SetValueWithoutNotify(v); });
    r.Register<ScrollRect>("ScrollRect");

    // A chain of three levels: the horizontal and vertical groups name the middle class as their
    // base, and that class names LayoutGroup. A property added to either upper level belongs in
    // its registration here, not in both concrete groups.
    r.Register<LayoutGroup>("LayoutGroup");
    r.Register<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup")
        .Inherits("LayoutGroup");
    r.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup").Inherits("HorizontalOrVerticalLayoutGroup");
    r.Register<VerticalLayoutGroup>("VerticalLayoutGroup").Inherits("HorizontalOrVerticalLayoutGroup");
    r.Register<LayoutElement>("LayoutElement");
    r.Register<ContentSizeFitter>("ContentSizeFitter");
    r.Register<AspectRatioFitter>("AspectRatioFitter");

    r.Register<BoxCollider>("BoxCollider")
        .Property("layer", &BoxCollider::SetLayer);
    // Has no include of its own name above; the type arrives through one of the other headers, so
    // removing an include that looks unneeded can break this line.
    r.Register<Rigidbody>("Rigidbody");
    // Volume and mute use setters, so a loaded value takes the same path as a change made while
    // running.
    r.Register<AudioSource>("AudioSource")
        .Property("volume", &AudioSource::SetVolume)
        .Property("mute", &AudioSource::SetMute);
}

}  // namespace engine
