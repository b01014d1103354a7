/*
 * Draws a sprite, or a plain colour without one, as a stretched, nine-piece or partly filled
 * picture. Draw works out the tint and the world corners, then chooses a path: an upright
 * rectangle is handled in world space by image type, a rotated one goes out as a quad or a radial
 * fan. The filled path may pass on to the sliced or the radial one. Radial fills build their mesh
 * in static vectors shared by all images, so each fill clears them before use.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// Reused by every radial fill: no allocation once warmed up.
std::vector<RenderVertex>& RadialVertices() {
    static std::vector<RenderVertex> v;
    return v;
}
std::vector<int>& RadialIndices() {
    static std::vector<int> i;
    return i;
}
std::vector<float>& RadialAngles() {
    static std::vector<float> a;
    return a;
}

// The colour of a small texture region whose pixels are all the same, if they are.
std::optional<Color> UniformColor(const Texture2D& texture, const Rect& region) {
    const int x0 = static_cast<int>(region.x), y0 = static_cast<int>(region.y);
    const int w = static_cast<int>(region.width), h = static_cast<int>(region.height);
    // The limit of 64 pixels keeps this scan cheap, as it runs again at each draw of a sliced
    // centre; a region under one pixel wide or high truncates to zero and has no colour to report.
    if (w <= 0 || h <= 0 || w * h > 64) return std::nullopt;
    const auto& pixels = texture.TopDownArgb();
    // Regions count y from the bottom while the pixel array starts with the top row, so the row is
    // flipped: in a texture 10 high, y 0 reads row 9.
    const std::uint32_t first =
        pixels[static_cast<std::size_t>(texture.height() - 1 - y0) * texture.width() + x0];
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (pixels[static_cast<std::size_t>(texture.height() - 1 - y) * texture.width() + x] != first)
                return std::nullopt;
    return UnpackArgb(first);
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    // Setting the same sprite again returns early, so it does not cause a layout rebuild.
    if (_sprite == sprite) return;
    _sprite = std::move(sprite);
    SetLayoutDirty();
}

void Image::SetNativeSize() {
    if (!_sprite) return;
    const Vec2 size = _sprite->size();
    rectTransform().SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
    rectTransform().SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
}

float Image::preferredWidth() const {
    return _sprite ? _sprite->size().x : 0.f;
}
float Image::preferredHeight() const {
    return _sprite ? _sprite->size().y : 0.f;
}

void Image::Draw(UiDrawContext& context) {
    const Color tint = DrawColor(context);
    if (tint.a <= 0.f) return;
    const RectTransform& rt = rectTransform();
    const auto corners = rt.GetWorldCorners();
    // Upright means that corners 0 and 1 share their x, and corners 0 and 3 their y, to within a
    // hundredth. A quarter turn fails this test and is drawn as a rotated quad.
    const bool axisAligned =
        std::fabs(corners[0].x - corners[1].x) < 0.01f && std::fabs(corners[0].y - corners[3].y) < 0.01f;
    Renderer& r = *context.renderer;
    if (!_sprite) {
        if (axisAligned) {
            r.FillRect(Rect::MinMax(corners[0], corners[2]), tint);
        } else {
            // FillRect takes an upright rectangle, so a rotated one is sent as two untextured
            // triangles that share the diagonal from corner 0 to corner 2.
            const RenderVertex v[4] = {{corners[0], tint, {}},
                                       {corners[1], tint, {}},
                                       {corners[2], tint, {}},
                                       {corners[3], tint, {}}};
            static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
            r.DrawGeometry(nullptr, v, kQuad);
        }
        return;
    }
    if (!axisAligned) {
        // Rotated: the whole sprite (or its radial fill) follows the quad.
        if (_type == Type::Filled && _fillAmount <= 0.f) return;
        if (_type == Type::Filled && _fillMethod == FillMethod::Radial360) {
            DrawRadial(context, {}, tint);
            return;
        }
        r.DrawTextureQuad(*_sprite->texture(), _sprite->rect(), corners, tint);
        return;
    }
    Rect world = Rect::MinMax(corners[0], corners[2]);
    // Shrinks one side to the sprite's aspect and shares out the spare room by the pivot. A square
    // sprite in a 200 by 100 rectangle becomes 100 wide, and with pivot x 0.5 it moves 50 to the
    // right. Sliced images are left out because their middle pieces are meant to stretch.
    if (_preserveAspect && _type != Type::Sliced) {
        const Vec2 size = _sprite->size();
        const float spriteAspect = size.x / size.y;
        const float rectAspect = world.width / world.height;
        if (spriteAspect > rectAspect) {
            const float h = world.width / spriteAspect;
            world = {world.x, world.y + (world.height - h) * rt.pivot().y, world.width, h};
        } else {
            const float w = world.height * spriteAspect;
            world = {world.x + (world.width - w) * rt.pivot().x, world.y, w, world.height};
        }
    }
    switch (_type) {
        case Type::Simple:
            DrawSimple(context, world, tint);
            break;
        case Type::Sliced:
            DrawSliced(context, world, tint, WorldScale());
            break;
        case Type::Filled:
            DrawFilled(context, world, tint);
            break;
    }
}

void Image::DrawSimple(UiDrawContext& context, const Rect& world, Color tint) {
    context.renderer->DrawTexture(*_sprite->texture(), _sprite->rect(), world, tint);
}

void Image::DrawSliced(UiDrawContext& context, const Rect& world, Color tint, float worldScale) {
    const SpriteBorder& b = _sprite->border();
    if (b.IsZero()) {
        DrawSimple(context, world, tint);
        return;
    }
    // Borders in world pixels; shrunk together when the rectangle is smaller than both borders.
    const float unit = 100.f / _sprite->pixelsPerUnit() / _ppuMultiplier * worldScale;
    // A border of 20 texture pixels at 100 pixels per unit, multiplier 1 and world scale 2 covers
    // 40 screen pixels; at 200 pixels per unit it covers 20.
    float l = b.left * unit, r = b.right * unit, bo = b.bottom * unit, t = b.top * unit;
    // Two borders of 30 in a width of 40 are scaled by 40/60 to 20 each, so they meet and do not
    // cross.
    if (l + r > world.width && l + r > 0) {
        const float k = world.width / (l + r);
        l *= k;
        r *= k;
    }
    if (bo + t > world.height && bo + t > 0) {
        const float k = world.height / (bo + t);
        bo *= k;
        t *= k;
    }
    const Rect& s = _sprite->rect();
    // The source cuts use the full borders even when the drawn ones were shrunk, so corners are
    // squeezed, not cropped.
    const float sx[4] = {s.xMin(), s.xMin() + b.left, s.xMax() - b.right, s.xMax()};
    const float sy[4] = {s.yMin(), s.yMin() + b.bottom, s.yMax() - b.top, s.yMax()};
    // Snap the inner edges to pixels so that neighbouring pieces meet without seams.
    const float dx[4] = {world.xMin(), std::round(world.xMin() + l), std::round(world.xMax() - r),
                         world.xMax()};
    const float dy[4] = {world.yMin(), std::round(world.yMin() + bo), std::round(world.yMax() - t),
                         world.yMax()};
    Renderer& renderer = *context.renderer;
    const Texture2D& texture = *_sprite->texture();
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !_fillCenter) continue;
            const Rect src{sx[x], sy[y], sx[x + 1] - sx[x], sy[y + 1] - sy[y]};
            const Rect dst{dx[x], dy[y], dx[x + 1] - dx[x], dy[y + 1] - dy[y]};
            // Drops pieces with no area, such as those of a side without a border, or the middle
            // when the borders take up the whole rectangle.
            if (src.width <= 0 || src.height <= 0 || dst.width <= 0 || dst.height <= 0) continue;
            // A plain centre (rounded panels have one) is a fill: far cheaper than a stretched blit.
            if (x == 1 && y == 1)
                if (auto plain = UniformColor(texture, src)) {
                    renderer.FillRect(dst, *plain * tint);
                    continue;
                }
            renderer.DrawTexture(texture, src, dst, tint);
        }
    }
}

void Image::DrawFilled(UiDrawContext& context, const Rect& world, Color tint) {
    if (_fillAmount <= 0.f) return;
    if (_fillMethod == FillMethod::Radial360) {
        DrawRadial(context, world, tint);
        return;
    }
    Rect src = _sprite->rect();
    Rect dst = world;
    if (!_sprite->border().IsZero()) {
        // A rounded bar keeps its rounded ends: the sliced sprite shrinks with the fill.
        const float unit = 100.f / _sprite->pixelsPerUnit() / _ppuMultiplier * WorldScale();
        const SpriteBorder& b = _sprite->border();
        if (_fillMethod == FillMethod::Horizontal) {
            // The bar never gets narrower than its two end borders: with borders of 10 each, a 200
            // wide bar filled to 0.05 is 20 wide, not 10.
            const float w = std::max((b.left + b.right) * unit, world.width * _fillAmount);
            // Filling from the right keeps the right edge in place and moves the left one.
            if (_fillOrigin == static_cast<int>(OriginHorizontal::Right)) dst.x = world.xMax() - w;
            dst.width = w;
        } else {
            const float h = std::max((b.bottom + b.top) * unit, world.height * _fillAmount);
            if (_fillOrigin == static_cast<int>(OriginVertical::Top)) dst.y = world.yMax() - h;
            dst.height = h;
        }
        DrawSliced(context, dst, tint, WorldScale());
        return;
    }
    if (_fillMethod == FillMethod::Horizontal) {
        const float keep = _fillAmount;
        if (_fillOrigin == static_cast<int>(OriginHorizontal::Right)) {
            // Source and target are cut by the same fraction, so the picture is uncovered, not
            // squeezed. The shift needs the full width and so comes before the width is scaled:
            // 200 wide at 0.25 moves by 150 and keeps 50.
            src.x += src.width * (1.f - keep);
            dst.x += dst.width * (1.f - keep);
        }
        src.width *= keep;
        dst.width *= keep;
    } else {
        const float keep = _fillAmount;
        if (_fillOrigin == static_cast<int>(OriginVertical::Top)) {
            src.y += src.height * (1.f - keep);
            dst.y += dst.height * (1.f - keep);
        }
        src.height *= keep;
        dst.height *= keep;
    }
    context.renderer->DrawTexture(*_sprite->texture(), src, dst, tint);
}

// Works from the local rectangle and its matrix, which serves rotated images too; the rectangle
// passed in is ignored, so Draw can hand over an empty one.
void Image::DrawRadial(UiDrawContext& context, const Rect&, Color tint) {
    // A fan from the centre over the rectangle, cut along rays; the rectangle's corners are added as
    // fan points so that the cut follows the edges exactly.
    const RectTransform& rt = rectTransform();
    const Rect local = rt.rect();
    const Affine2 m = rt.localToWorld();
    const Vec2 c = local.center();
    const float hw = local.width * 0.5f, hh = local.height * 0.5f;
    if (hw <= 0 || hh <= 0) return;
    // Degrees counter-clockwise from the right, by fill origin: 0 starts at the bottom, 1 right, 2
    // top, 3 left. Other origins are clamped into this range.
    static constexpr float kStart[4] = {-90.f, 0.f, 90.f, 180.f};
    const float start = kStart[std::clamp(_fillOrigin.get(), 0, 3)] * kPi / 180.f;
    // Origin 2 filled clockwise to 0.25 starts at 90 degrees and sweeps -90, ending at the right.
    // Draw and DrawFilled return on an empty fill before coming here, so the divisions by sweep
    // below do not meet zero.
    const float sweep = _fillAmount * 2.f * kPi * (_fillClockwise ? -1.f : 1.f);

    auto& angles = RadialAngles();
    angles.clear();
    // A full turn gets 64 steps and a quarter 16, with at least 2 for a sliver.
    const int steps = std::max(2, static_cast<int>(std::ceil(_fillAmount * 64.f)));
    for (int i = 0; i <= steps; ++i) angles.push_back(static_cast<float>(i) / steps);
    // Corner directions, as fractions of the sweep.
    const float cornerAngles[4] = {std::atan2(hh, hw), std::atan2(hh, -hw), std::atan2(-hh, -hw),
                                   std::atan2(-hh, hw)};
    for (float a : cornerAngles) {
        float rel = (a - start) / sweep;
        // atan2 answers within half a turn of zero while the sweep may run past that, so whole
        // turns are tried. For a half fill counter-clockwise from 180 degrees, a corner at -135
        // gives -1.75, but one turn on, at 225, it gives 0.25 and lies inside the sweep.
        for (int k = -2; k <= 2; ++k) {
            const float candidate = (a + k * 2.f * kPi - start) / sweep;
            if (candidate > 0.f && candidate < 1.f) rel = candidate;
        }
        if (rel > 0.f && rel < 1.f) angles.push_back(rel);
    }
    // The corners were appended after the even steps; the fan joins neighbours, so they must be in
    // sweep order.
    std::sort(angles.begin(), angles.end());

    const Rect& s = _sprite->rect();
    const float tw = static_cast<float>(_sprite->texture()->width());
    const float th = static_cast<float>(_sprite->texture()->height());
    auto uvOf = [&](Vec2 p) {
        // Maps a local point to its fraction of the rectangle, then into the sprite's part of the
        // texture: halfway across a sprite at x 64, 32 wide, in a 128 wide texture gives 0.625.
        const float fx = (p.x - local.xMin()) / local.width, fy = (p.y - local.yMin()) / local.height;
        return Vec2{(s.x + fx * s.width) / tw, (s.y + fy * s.height) / th};
    };
    auto& verts = RadialVertices();
    auto& indices = RadialIndices();
    verts.clear();
    indices.clear();
    verts.push_back({m.Apply(c), tint, uvOf(c)});
    for (float f : angles) {
        const float a = start + sweep * f;
        const float dx = std::cos(a), dy = std::sin(a);
        // Distance along the ray to the nearer edge. With half sizes 50 and 20 at 45 degrees, the
        // side is 70.7 away and the top 28.3, so the point lies 20 right and 20 up. A ray parallel
        // to an edge gets a huge distance, so the other edge wins.
        const float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e9f,
                                 std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e9f);
        const Vec2 p{c.x + dx * t, c.y + dy * t};
        verts.push_back({m.Apply(p), tint, uvOf(p)});
    }
    // Vertex 0 is the centre. The last ray is not joined to the first; in a full turn the two
    // coincide, which closes the shape.
    for (int i = 1; i + 1 < static_cast<int>(verts.size()); ++i) {
        indices.push_back(0);
        indices.push_back(i);
        indices.push_back(i + 1);
    }
    context.renderer->DrawGeometry(_sprite->texture().get(), verts, indices);
}

}  // namespace engine
