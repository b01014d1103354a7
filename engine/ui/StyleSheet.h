#pragma once
// The app's look in one place: a palette, a type scale, corner radii, spacing and icons, read from
// a JSON style sheet. Widgets built from it share one look; panels are rounded 9-slice sprites made
// at the screen's density so their corners stay crisp.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/Font.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Math.h"
#include "engine/ui/Text.h"

namespace engine {

struct TextStyle {
    int size = 34;
    Text::FontStyleKind style = Text::FontStyleKind::Normal;
};

class StyleSheet {
public:
    // Reads the sheet (a key of the catalogue); errors name the file and the reason.
    static std::shared_ptr<StyleSheet> Load(std::shared_ptr<AssetCatalogue> catalogue, const std::string& key,
                                            float density);
    // "#RRGGBB" or "#RRGGBBAA"; throws ArgumentError otherwise.
    static Color ParseColor(const std::string& text);

    // Each lookup throws KeyNotFound naming the entry when the sheet lacks it.
    Color color(const std::string& name) const;
    TextStyle textStyle(const std::string& name) const;
    float radius(const std::string& name) const;
    float spacing(const std::string& name) const;
    float size(const std::string& name) const;
    const std::shared_ptr<Font>& font() const { return _font; }
    // An icon rasterized at the density.
    std::shared_ptr<Sprite> icon(const std::string& name) const;
    // A white rounded rectangle (tint it with the image colour), 9-sliced by the radius in units.
    std::shared_ptr<Sprite> roundedPanel(float radiusUnits) const;
    // A white rounded outline of the given stroke width in units.
    std::shared_ptr<Sprite> roundedOutline(float radiusUnits, float strokeUnits) const;
    // A white disc (for toggle knobs and dots).
    std::shared_ptr<Sprite> disc(float diameterUnits) const;
    float density() const { return _density; }

    // The sprite a scene file names by a key of the sheet's own: "style:panel/R" (roundedPanel),
    // "style:outline/R/STROKE", "style:disc/D" or "style:icon/NAME", where R is a radius name of the
    // sheet or a number of units. Null for a key without the "style:" prefix; ArgumentError for a
    // malformed one.
    std::shared_ptr<Sprite> SpriteFor(const std::string& key) const;
    // The sprite a scene file names: a key of the sheet's own as above, else an asset of the catalogue.
    std::shared_ptr<Sprite> SpriteOrAsset(const std::string& key) const;

    // Makes a rounded-rectangle sprite in code: radius and stroke in pixels (stroke 0 = filled).
    static std::shared_ptr<Sprite> MakeRoundedSprite(int radiusPx, float strokePx, float pixelsPerUnit);

private:
    std::shared_ptr<AssetCatalogue> _catalogue;
    float _density = 1.f;
    std::shared_ptr<Font> _font;
    std::map<std::string, Color> _colors;
    std::map<std::string, TextStyle> _type;
    std::map<std::string, float> _radius, _spacing, _sizes;
    std::map<std::string, std::string> _icons;
    mutable std::map<std::string, std::shared_ptr<Sprite>> _sprites;
};

}  // namespace engine
