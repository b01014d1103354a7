/*
 * Lays out, measures, draws and hit-tests a label through three caches: the layout, its texture
 * and two preferred sizes. Setters end in Changed, which raises a version number that is part of
 * the cache keys, so nothing is rebuilt until a later query or draw finds a key that no longer
 * matches. Work is done in pixels at the label's world scale, and results are divided by that
 * scale to return to interface units. Draw and FindLinkAt both start from CurrentLayout, so links
 * are looked up on the same layout that is drawn.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {
std::shared_ptr<Font>& DefaultFontSlot() {
    static std::shared_ptr<Font> font;
    return font;
}
}  // namespace

// The constructor reads the slot once, so a new default reaches only labels made afterwards.
void Text::SetDefaultFont(std::shared_ptr<Font> font) {
    DefaultFontSlot() = std::move(font);
}
const std::shared_ptr<Font>& Text::DefaultFont() {
    return DefaultFontSlot();
}

Text::Text() {
    _font = DefaultFont();
    SetColor(Color::Black());
}

// The version starts at 1 while an unused key holds 0, so a fresh cache doesn't match by accident.
// Old results stay in place until a mismatch replaces them.
void Text::Changed() {
    ++_version;
    SetLayoutDirty();
}

void Text::SetText(const std::string& text) {
    if (_text.get() == text) return;
    _text.get() = text;
    Changed();
}
void Text::SetFont(std::shared_ptr<Font> font) {
    if (_font == font) return;
    _font = std::move(font);
    Changed();
}
void Text::SetFontSize(int size) {
    // Clamping comes before the comparison, so asking for 5000 when the size is already 1000
    // changes nothing.
    size = std::clamp(size, 1, 1000);
    if (_fontSize == size) return;
    _fontSize = size;
    Changed();
}
void Text::SetFontStyle(FontStyleKind style) {
    if (_fontStyle == style) return;
    _fontStyle = style;
    Changed();
}
void Text::SetAlignment(TextAnchor alignment) {
    if (_alignment == alignment) return;
    _alignment = alignment;
    Changed();
}
void Text::SetLineSpacing(float spacing) {
    if (_lineSpacing == spacing) return;
    _lineSpacing = spacing;
    Changed();
}
void Text::SetSupportRichText(bool value) {
    if (_richText == value) return;
    _richText = value;
    Changed();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (_horizontal == mode) return;
    _horizontal = mode;
    Changed();
}
void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    if (_vertical == mode) return;
    _vertical = mode;
    Changed();
}
void Text::SetResizeTextForBestFit(bool value) {
    if (_bestFit == value) return;
    _bestFit = value;
    Changed();
}
// The minimum may end up above the maximum; FitPixelSize then raises its upper bound to the lower
// one.
void Text::SetResizeTextMinSize(int size) {
    _minSize = std::max(1, size);
    Changed();
}
void Text::SetResizeTextMaxSize(int size) {
    _maxSize = std::max(1, size);
    Changed();
}

void Text::OnRectTransformDimensionsChange() {
    // A new width can mean new line breaks; the caches notice the width themselves.
}

TextLayoutSettings Text::Settings(int pixelSize, float wrapWidthPixels, float scale) const {
    TextLayoutSettings s;
    s.font = _font;
    s.pixelSize = pixelSize;
    s.style = {_fontStyle == FontStyleKind::Bold || _fontStyle == FontStyleKind::BoldAndItalic,
               _fontStyle == FontStyleKind::Italic || _fontStyle == FontStyleKind::BoldAndItalic};
    // Alpha is left out because Draw applies it as a tint, so a fade needs neither a new layout
    // nor a new texture.
    s.color = color().WithAlpha(1.f);
    s.lineSpacing = _lineSpacing;
    s.alignment = _alignment;
    s.richText = _richText;
    s.wrapWidth = wrapWidthPixels;
    s.sizeScale = scale;
    return s;
}

// Binary search for the largest pixel size that fits, which relies on smaller sizes fitting
// whenever a larger one does. The lower bound is returned even if it does not fit itself.
int Text::FitPixelSize(float scale, float widthPx, float heightPx) const {
    // Large text asks for more than the box may hold: best fit still keeps the text inside it.
    int lo = std::max(1, static_cast<int>(std::lround(_minSize * scale)));
    // Only the upper bound follows the system text size: with sizes 10 to 40, scale 2 and font
    // scale 1.5, the search runs from 20 to 120.
    int hi = std::max(lo, static_cast<int>(std::lround(_maxSize * scale * Screen::fontScale())));
    const float wrap = _horizontal == HorizontalWrapMode::Wrap ? widthPx : 0.f;
    auto fits = [&](int px) {
        const auto layout = TextLayout::Build(_text.get(), Settings(px, wrap, scale));
        // When wrapping, only the height is tested, because the width was already given to the
        // layout as its limit.
        return layout.height() <= heightPx + 0.5f && (wrap > 0.f || layout.width() <= widthPx + 0.5f);
    };
    if (fits(hi)) return hi;
    while (lo < hi) {
        // Rounding up keeps the loop moving: with lo 20 and hi 21, mid is 21. Rounding down would
        // give 20, and a fit would leave lo unchanged forever.
        const int mid = (lo + hi + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

// Null without a font. The pointer leads into the cache, so it holds only until the next rebuild.
const TextLayout* Text::CurrentLayout(float scale) const {
    if (!_font) return nullptr;
    const Rect r = rectTransform().rect();
    const float widthPx = r.width * scale, heightPx = r.height * scale;
    // Sizes are rounded to whole pixels, so widths of 200.2 and 200.4 share one layout. A height
    // of -1 means the height has no influence, and resizing an overflowing label vertically then
    // costs no rebuild.
    const Key key{
        _version, scale, _horizontal == HorizontalWrapMode::Wrap ? static_cast<int>(std::lround(widthPx)) : 0,
        _vertical == VerticalWrapMode::Truncate || _bestFit ? static_cast<int>(std::lround(heightPx)) : -1,
        PackArgb(color().WithAlpha(1.f)), Screen::fontScale()};
    if (_layout && _layoutKey == key) return &*_layout;
    const int px = _bestFit ? FitPixelSize(scale, widthPx, heightPx)
                            : std::max(1, static_cast<int>(std::lround(_fontSize * scale * key.fontScale)));
    _usedPixelSize = px;
    // Wraps at the rounded width from the key, so the stored layout is exactly the one the key
    // describes.
    _layout = TextLayout::Build(_text.get(), Settings(px, static_cast<float>(key.wrapWidth), scale));
    if (key.maxHeight >= 0 && _vertical == VerticalWrapMode::Truncate) _layout->TruncateToHeight(heightPx);
    _layoutKey = key;
    return &*_layout;
}

// Runs CurrentLayout first to bring _usedPixelSize up to date. The result includes the system text
// size: without best fit, size 40 at scale 2 and font scale 1.5 becomes 120 pixels, reported as
// 60.
int Text::usedFontSize() const {
    const float scale = WorldScale();
    if (!CurrentLayout(scale)) return _fontSize;
    return static_cast<int>(std::lround(_usedPixelSize / scale));
}

Vec2 Text::GetPreferredValues(const std::string& text, float width) const {
    if (!_font) return {};
    const float scale = WorldScale();
    // Measures at the set font size even when best fit is on.
    const int px = std::max(1, static_cast<int>(std::lround(_fontSize * scale * Screen::fontScale())));
    const float wrap = _horizontal == HorizontalWrapMode::Wrap && width > 0.f ? width * scale : 0.f;
    // Compared by address: the key holds a version but no text, so another string must neither
    // read nor fill the cache.
    const bool cacheable = &text == &_text.get();
    const Key key{_version, scale, static_cast<int>(std::lround(wrap)), -1, 0, Screen::fontScale()};
    // Layout asks for the unwrapped width and the wrapped height in turn: one slot for each.
    const int slot = wrap > 0.f ? 1 : 0;
    if (cacheable && _preferredKey[slot] == key) return _preferred[slot];
    const auto layout = TextLayout::Build(text, Settings(px, wrap, scale));
    const Vec2 size{layout.width() / scale, layout.height() / scale};
    if (cacheable) {
        _preferredKey[slot] = key;
        _preferred[slot] = size;
    }
    return size;
}

float Text::preferredWidth() const {
    return GetPreferredValues(_text.get(), 0.f).x;
}
// Wraps at the rectangle's current width, so the width has to be settled before this height is
// meaningful.
float Text::preferredHeight() const {
    return GetPreferredValues(_text.get(), rectTransform().rect().width).y;
}

std::optional<std::string> Text::FindLinkAt(Vec2 screenPoint, const Camera* camera) const {
    const float scale = WorldScale();
    const TextLayout* layout = CurrentLayout(scale);
    if (!layout || layout->parsed().linkIds.empty()) return std::nullopt;
    const auto local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, camera);
    if (!local) return std::nullopt;
    const Rect r = rectTransform().rect();
    // Into block pixels: from the block's top-left corner, y down.
    const float blockLeft = r.xMin() + (r.width - layout->width() / scale) * HorizontalFactor(_alignment);
    // Must match the placement in Draw, or links would be found beside their glyphs.
    const float blockTop = r.yMax() - (r.height - layout->height() / scale) * VerticalFactor(_alignment);
    const Vec2 block{(local->x - blockLeft) * scale, (blockTop - local->y) * scale};
    const int link = layout->LinkAt(block);
    if (link < 0) return std::nullopt;
    return layout->parsed().linkIds[link];
}

void Text::Draw(UiDrawContext& context) {
    // The text colour's RGB is already in the texture, so only its alpha joins the tint here.
    const Color tint = this->tint().WithAlpha(color().a * this->tint().a * context.alpha);
    if (tint.a <= 0.f || _text.get().empty()) return;
    const float scale = WorldScale();
    const TextLayout* layout = CurrentLayout(scale);
    if (!layout) return;
    // CurrentLayout has just refreshed _layoutKey, so this comparison must come after that call.
    if (!_texture || !(_textureKey == _layoutKey)) {
        _texture = TextRasterizer::Rasterize(*layout, *_font);
        _textureKey = _layoutKey;
        ++_rasterizeCount;
    }
    if (!_texture) return;
    const RectTransform& rt = rectTransform();
    const Rect r = rt.rect();
    const float left = r.xMin() + (r.width - layout->width() / scale) * HorizontalFactor(_alignment);
    const float top = r.yMax() - (r.height - layout->height() / scale) * VerticalFactor(_alignment);
    const float w = static_cast<float>(_texture->width()) / scale;
    const float h = static_cast<float>(_texture->height()) / scale;
    const Affine2 m = rt.localToWorld();
    // Corners run bottom-left, top-left, top-right, bottom-right; the test below compares the two
    // ends of the left edge.
    const std::array<Vec2, 4> corners = {m.Apply({left, top - h}), m.Apply({left, top}),
                                         m.Apply({left + w, top}), m.Apply({left + w, top - h})};
    const Rect source{0.f, 0.f, static_cast<float>(_texture->width()),
                      static_cast<float>(_texture->height())};
    const bool axisAligned = std::fabs(corners[0].x - corners[1].x) < 0.01f;
    if (axisAligned) {
        // Whole pixels keep glyphs crisp: the texture is drawn 1:1.
        const float x = std::round(corners[0].x), y = std::round(corners[0].y);
        context.renderer->DrawTexture(*_texture, source, {x, y, source.width, source.height}, tint);
    } else {
        context.renderer->DrawTextureQuad(*_texture, source, corners, tint);
    }
}

}  // namespace engine
