/*
 * Loads named colours, text styles, measures, icons and fonts from a JSON asset and serves them by
 * name, throwing when a name is unknown. It also draws rounded panels, outlines and discs at the
 * display's density and caches them by pixel size. Sprite keys starting with "style:" are parsed
 * into calls to these makers, while SpriteOrAsset passes other keys to the catalogue. Load fills
 * the tables once; the density given there holds for the sheet's lifetime.
 */
#include "engine/ui/StyleSheet.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"

namespace engine {

// Reads two hex digits per channel, with alpha 255 unless a fourth pair is given: "#FF8000"
// becomes 255, 128, 0, 255. Other lengths, a missing # or a non-hex digit throw.
Color StyleSheet::ParseColor(const std::string& text) {
    if ((text.size() == 7 || text.size() == 9) && text[0] == '#') {
        unsigned bytes[4] = {0, 0, 0, 255};
        bool ok = true;
        for (std::size_t i = 0; ok && 1 + i * 2 < text.size(); ++i) {
            auto [ptr, ec] = std::from_chars(text.data() + 1 + i * 2, text.data() + 3 + i * 2, bytes[i], 16);
            // The end pointer matters as well as the error code: for "1G" from_chars succeeds
            // after one digit.
            ok = ec == std::errc() && ptr == text.data() + 3 + i * 2;
        }
        if (ok) return Color::FromRgba8(bytes[0], bytes[1], bytes[2], bytes[3]);
    }
    throw ArgumentError("Not a colour (#RRGGBB or #RRGGBBAA): \"" + text + "\"");
}

std::shared_ptr<StyleSheet> StyleSheet::Load(std::shared_ptr<AssetCatalogue> catalogue,
                                             const std::string& key, float density) {
    auto sheet = std::make_shared<StyleSheet>();
    sheet->_catalogue = catalogue;
    // A zero, negative or NaN density fails the comparison and becomes 1.
    sheet->_density = density > 0.f ? density : 1.f;
    const auto bytes = catalogue->LoadBytes(key);
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(bytes.begin(), bytes.end());
        // The sections read with at() are required and throw when absent; sizes and icons may be
        // left out.
        for (auto& [name, value] : doc.at("colors").items())
            sheet->_colors[name] = ParseColor(value.get<std::string>());
        for (auto& [name, value] : doc.at("type").items()) {
            TextStyle style;
            style.size = value.at("size").get<int>();
            const auto kind = value.value("style", std::string("normal"));
            // An unknown style name falls back to normal instead of failing the load.
            style.style = kind == "bold"         ? Text::FontStyleKind::Bold
                          : kind == "italic"     ? Text::FontStyleKind::Italic
                          : kind == "boldItalic" ? Text::FontStyleKind::BoldAndItalic
                                                 : Text::FontStyleKind::Normal;
            sheet->_type[name] = style;
        }
        for (auto& [name, value] : doc.at("radius").items()) sheet->_radius[name] = value.get<float>();
        for (auto& [name, value] : doc.at("spacing").items()) sheet->_spacing[name] = value.get<float>();
        // A named object, because the references below may bind to it and must outlive their
        // loops.
        const nlohmann::json none = nlohmann::json::object();
        const nlohmann::json& sizes = doc.contains("sizes") ? doc.at("sizes") : none;
        for (auto& [name, value] : sizes.items()) sheet->_sizes[name] = value.get<float>();
        const nlohmann::json& icons = doc.contains("icons") ? doc.at("icons") : none;
        for (auto& [name, value] : icons.items()) sheet->_icons[name] = value.get<std::string>();
        const auto& fonts = doc.at("fonts");
        sheet->_font =
            catalogue->LoadFont(fonts.at("regular").get<std::string>(), fonts.value("bold", std::string()));
    } catch (const nlohmann::json::exception& e) {
        // Both handlers add the sheet's key, so that a bad entry can be traced to its asset.
        throw ArgumentError("Style sheet " + key + ": " + e.what());
    } catch (const ArgumentError& e) {
        throw ArgumentError("Style sheet " + key + ": " + e.what());
    }
    return sheet;
}

namespace {
// Returns a reference into the map, with no copy; kind serves just the error message.
template <class Map>
const auto& Lookup(const Map& map, const std::string& kind, const std::string& name) {
    auto it = map.find(name);
    if (it == map.end()) throw KeyNotFound("The style sheet has no " + kind + " \"" + name + "\"");
    return it->second;
}
}  // namespace

Color StyleSheet::color(const std::string& name) const {
    return Lookup(_colors, "colour", name);
}
TextStyle StyleSheet::textStyle(const std::string& name) const {
    return Lookup(_type, "text style", name);
}
float StyleSheet::radius(const std::string& name) const {
    return Lookup(_radius, "radius", name);
}
float StyleSheet::spacing(const std::string& name) const {
    return Lookup(_spacing, "spacing", name);
}
float StyleSheet::size(const std::string& name) const {
    return Lookup(_sizes, "size", name);
}

std::shared_ptr<Sprite> StyleSheet::icon(const std::string& name) const {
    const std::string& key = Lookup(_icons, "icon", name);
    // The drawing is rasterised at the density and the pixels per unit grow with it, so the size
    // in units stays the same: at density 2, twice the pixels at 200 per unit.
    SpriteImport import;
    import.svgScale = _density;
    import.pixelsPerUnit = 100.f * _density;
    return _catalogue->LoadSprite(key, import);
}

// Draws a small white nine-slice sprite: four corners of the given radius around a two-pixel
// middle that can stretch. A stroke of 0 or less fills the shape; otherwise a band of that width
// along the edge is kept.
std::shared_ptr<Sprite> StyleSheet::MakeRoundedSprite(int radiusPx, float strokePx, float pixelsPerUnit) {
    radiusPx = std::max(1, radiusPx);
    // Radius 8 gives 18 pixels: two corners of 8 and the middle 2.
    const int size = radiusPx * 2 + 2;
    auto texture = std::make_shared<Texture2D>(size, size);
    const float r = static_cast<float>(radiusPx);
    // Coverage of each pixel by the rounded square (or its outline), sampled 4 × 4 for smooth edges.
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    // Samples sit at the centres of a 4 by 4 grid in the pixel, at offsets 0.125,
                    // 0.375, 0.625 and 0.875.
                    const float px = x + (sx + 0.5f) / 4.f, py = y + (sy + 0.5f) / 4.f;
                    // Distance to the nearest corner centre, in the stretched square of side `size`.
                    const float cx = std::clamp(px, r, size - r), cy = std::clamp(py, r, size - r);
                    // Clamping leaves points of the middle square where they are, so their
                    // distance is 0; beside it the distance is straight out to the edge, and in
                    // the corners it is radial.
                    const float d = std::hypot(px - cx, py - cy);
                    const bool in = d <= r && (strokePx <= 0.f || d >= r - strokePx || px < strokePx ||
                                               py < strokePx || px > size - strokePx || py > size - strokePx);
                    inside += in ? 1 : 0;
                }
            }
            // White, so that a tint gives the colour; alpha is the share of the 16 samples
            // covered, so 8 give 0.5.
            texture->SetPixel(x, y, Color(1, 1, 1, inside / 16.f));
        }
    }
    texture->Apply();
    // Borders as wide as the radius keep the curves out of the stretched part.
    const float border = static_cast<float>(radiusPx);
    return Sprite::Create(texture, {0, 0, static_cast<float>(size), static_cast<float>(size)}, Vec2::Half(),
                          pixelsPerUnit, {border, border, border, border});
}

std::shared_ptr<Sprite> StyleSheet::roundedPanel(float radiusUnits) const {
    // The cache key uses whole pixels, so close radii share a sprite: at density 2, both 8 and 8.2
    // units round to 16.
    const int px = std::max(1, static_cast<int>(std::lround(radiusUnits * _density)));
    const std::string key = "panel:" + std::to_string(px);
    // A new key yields an empty slot, filled below; the reference lets the result go straight into
    // the cache.
    auto& slot = _sprites[key];
    if (!slot) slot = MakeRoundedSprite(px, 0.f, 100.f * _density);
    return slot;
}

std::shared_ptr<Sprite> StyleSheet::roundedOutline(float radiusUnits, float strokeUnits) const {
    const int px = std::max(1, static_cast<int>(std::lround(radiusUnits * _density)));
    // At least one pixel, since a stroke of 0 would fill the shape.
    const float stroke = std::max(1.f, strokeUnits * _density);
    const std::string key = "outline:" + std::to_string(px) + ":" + std::to_string(stroke);
    auto& slot = _sprites[key];
    if (!slot) slot = MakeRoundedSprite(px, stroke, 100.f * _density);
    return slot;
}

std::shared_ptr<Sprite> StyleSheet::disc(float diameterUnits) const {
    // Halved after scaling: a diameter of 24 at density 2 is 48 pixels, so radius 24.
    const int radius = std::max(1, static_cast<int>(std::lround(diameterUnits * _density / 2.f)));
    const std::string key = "disc:" + std::to_string(radius);
    auto& slot = _sprites[key];
    if (!slot) slot = MakeRoundedSprite(radius, 0.f, 100.f * _density);
    return slot;
}

std::shared_ptr<Sprite> StyleSheet::SpriteOrAsset(const std::string& key) const {
    // A malformed "style:" key throws here and does not fall through to the catalogue.
    if (auto own = SpriteFor(key)) return own;
    return _catalogue->LoadSprite(key);
}

// Returns null for a key without the prefix, which tells the caller to look elsewhere.
std::shared_ptr<Sprite> StyleSheet::SpriteFor(const std::string& key) const {
    constexpr std::string_view prefix = "style:";
    if (key.rfind(prefix, 0) != 0) return nullptr;
    std::vector<std::string> parts;
    std::string rest = key.substr(prefix.size());
    // Splits at each slash: "style:outline/12/2" gives outline, 12 and 2. The last piece is added
    // after the loop, so there is at least one part even when nothing follows the prefix.
    for (std::size_t slash; (slash = rest.find('/')) != std::string::npos; rest = rest.substr(slash + 1))
        parts.push_back(rest.substr(0, slash));
    parts.push_back(rest);
    const auto units = [&](const std::string& text) {
        // Names of the sheet's radii come first, so a radius named like a number wins over the
        // number.
        if (_radius.contains(text)) return _radius.at(text);
        try {
            std::size_t used = 0;
            const float value = std::stof(text, &used);
            // stof stops at the first character it cannot use, so this check rejects "12px"; text
            // with no number throws and ends in the same error below.
            if (used == text.size()) return value;
        } catch (const std::exception&) {
        }
        throw ArgumentError("The style sprite \"" + key + "\" names \"" + text +
                            "\", which is neither a radius of the sheet nor a number.");
    };
    // The number of parts must match as well, so an extra slash is an error, even within an icon
    // name.
    const std::string& kind = parts[0];
    if (kind == "panel" && parts.size() == 2) return roundedPanel(units(parts[1]));
    if (kind == "outline" && parts.size() == 3) return roundedOutline(units(parts[1]), units(parts[2]));
    if (kind == "disc" && parts.size() == 2) return disc(units(parts[1]));
    if (kind == "icon" && parts.size() == 2) return icon(parts[1]);
    throw ArgumentError("The style sprite \"" + key +
                        "\" is not panel/R, outline/R/STROKE, disc/D or icon/NAME.");
}

}  // namespace engine
