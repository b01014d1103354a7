#pragma once
// A font family (regular face, optional bold face) and its rasterizer faces per pixel size and
// style. Bold without a bold file and italic are synthesized. Main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/GlyphAtlas.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct FontStyle {
    bool bold = false;
    bool italic = false;
    bool operator==(const FontStyle&) const = default;
};

struct FontMetrics {
    int ascent = 0;    // pixels above the baseline
    int descent = 0;   // pixels below the baseline (positive)
    int lineSkip = 0;  // recommended distance between baselines
};

class Font {
public:
    Font(std::vector<std::uint8_t> regular, std::vector<std::uint8_t> bold = {});
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Loads a TrueType file (and a bold companion if the path is given and exists). Throws IOError,
    // naming the file, when a file is not a font that can be opened.
    static std::shared_ptr<Font> FromFiles(const std::filesystem::path& regular,
                                           const std::filesystem::path& bold = {});

    // The rasterizer face for the size (clamped to 1..500 pixels) and style; throws IOError if the
    // font data cannot be opened.
    TTF_Font* Face(int pixelSize, FontStyle style) const;
    FontMetrics Metrics(int pixelSize, FontStyle style) const;
    // The glyph atlas of the size and style (made on first use, kept with the font).
    GlyphAtlas& Atlas(int pixelSize, FontStyle style) const;
    // Advance width of UTF-8 text in pixels: the pen walk text is drawn with.
    int MeasureWidth(int pixelSize, FontStyle style, const std::string& utf8) const;

private:
    struct Entry {
        int size;
        FontStyle style;
        TTF_Font* face;
        std::unique_ptr<GlyphAtlas> atlas;
    };
    Entry& FindEntry(int pixelSize, FontStyle style) const;
    std::vector<std::uint8_t> _regular;
    std::vector<std::uint8_t> _bold;
    mutable std::vector<Entry> _faces;
};

}  // namespace engine
