#pragma once
#include "engine/scene/Field.h"
// A text label: font, size, style, colour, 9-way alignment, wrapping or overflow on each axis, line
// spacing, rich text with links, and best-fit sizing. It reports its preferred size to layout.
//
// Performance rules (keep them): the layout is rebuilt only when the text, the style or the width
// changes, and the texture only when the layout or the colour changes; an unchanged label drawn again
// costs one blit and allocates nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Font.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class Camera;

class Text : public ComponentT<Text, Graphic>, public ILayoutElement {
public:
    enum class FontStyleKind { Normal, Bold, Italic, BoldAndItalic };
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    Text();

    // The font every label uses unless it sets its own.
    static void SetDefaultFont(std::shared_ptr<Font> font);
    static const std::shared_ptr<Font>& DefaultFont();

    const std::string& text() const { return _text; }
    virtual void SetText(const std::string& text);
    const std::shared_ptr<Font>& font() const { return _font; }
    void SetFont(std::shared_ptr<Font> font);
    int fontSize() const { return _fontSize; }
    void SetFontSize(int size);
    FontStyleKind fontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyleKind style);
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment);
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    bool supportRichText() const { return _richText; }
    void SetSupportRichText(bool value);
    HorizontalWrapMode horizontalOverflow() const { return _horizontal; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return _vertical; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    bool resizeTextForBestFit() const { return _bestFit; }
    void SetResizeTextForBestFit(bool value);
    int resizeTextMinSize() const { return _minSize; }
    int resizeTextMaxSize() const { return _maxSize; }
    void SetResizeTextMinSize(int size);
    void SetResizeTextMaxSize(int size);

    // The size of the text laid out at a width (interface units; 0 = no wrapping).
    Vec2 GetPreferredValues(const std::string& text, float width) const;
    float GetPreferredHeight(float width) const { return GetPreferredValues(_text, width).y; }
    // The link id under a screen point, if any.
    std::optional<std::string> FindLinkAt(Vec2 screenPoint, const Camera* camera = nullptr) const;
    // The font size actually used after best fit (interface units).
    int usedFontSize() const;

    void Draw(UiDrawContext& context) override;
    void OnRectTransformDimensionsChange() override;

    float preferredWidth() const override;
    float preferredHeight() const override;

    // How many times the texture was rasterized (tests and benchmarks check the cache).
    int rasterizeCount() const { return _rasterizeCount; }

protected:
    void Changed();

private:
    // Everything a cached layout or texture depends on besides the settings version.
    struct Key {
        unsigned version = 0;
        float scale = 0.f;
        int wrapWidth = 0;
        int maxHeight = -1;
        std::uint32_t rgb = 0;
        float fontScale = 1.f;  // the system's text size setting
        bool operator==(const Key&) const = default;
    };
    TextLayoutSettings Settings(int pixelSize, float wrapWidthPixels, float scale) const;
    // The layout for the current rectangle at the current scale, rebuilt when its inputs changed.
    const TextLayout* CurrentLayout(float scale) const;
    int FitPixelSize(float scale, float widthPx, float heightPx) const;

    Value<std::string> _text{this, "text"};
    Asset<Font> _font{this, "font"};
    Value<int> _fontSize{this, "fontSize", 40};
    Value<FontStyleKind> _fontStyle{this, "fontStyle", FontStyleKind::Normal};
    Value<TextAnchor> _alignment{this, "alignment", TextAnchor::UpperLeft};
    Value<float> _lineSpacing{this, "lineSpacing", 1.f};
    Value<bool> _richText{this, "supportRichText", true};
    Value<HorizontalWrapMode> _horizontal{this, "horizontalOverflow", HorizontalWrapMode::Wrap};
    Value<VerticalWrapMode> _vertical{this, "verticalOverflow", VerticalWrapMode::Truncate};
    Value<bool> _bestFit{this, "resizeTextForBestFit", false};
    Value<int> _minSize{this, "resizeTextMinSize", 10};
    Value<int> _maxSize{this, "resizeTextMaxSize", 40};

    unsigned _version = 1;
    // Caches: a copy works them out again (it may be placed at another size).
    mutable Key _layoutKey{};
    mutable std::optional<TextLayout> _layout{};
    mutable int _usedPixelSize{};
    mutable Key _textureKey{};
    mutable std::shared_ptr<Texture2D> _texture{};
    int _rasterizeCount{};
    mutable Key _preferredKey[2];
    mutable Vec2 _preferred[2];
};

}  // namespace engine
