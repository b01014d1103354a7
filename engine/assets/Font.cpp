/*
 * Opens a font's faces from file bytes held in memory, one for each pixel size and style asked
 * for, and measures text with them. FromFiles reads and test-opens the data, so damage is reported
 * at load time. Face, Atlas, Metrics and MeasureWidth all end in FindEntry, which returns the
 * stored entry or opens a new one. A glyph atlas is added to an entry only when first needed, and
 * the faces are closed with the font.
 */
#include "engine/assets/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <optional>

#include "engine/assets/SdlLibraries.h"
#include "engine/core/Errors.h"
#include "engine/core/PackagedFile.h"

namespace engine {

namespace {
// None when there is no such file.
std::optional<std::vector<std::uint8_t>> ReadFontFile(const std::filesystem::path& path) {
    const std::optional<std::string> file = PackagedFile::Read(path);
    if (!file) return std::nullopt;
    return std::vector<std::uint8_t>(file->begin(), file->end());
}

// Faces open lazily, in the middle of a frame; a damaged file is refused when it is loaded instead, with
// its name.
void CheckFontData(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& path) {
    // SDL_ttf must be initialised before a face can be opened, and a font may be loaded before
    // anything else has done so.
    SdlLibraries::EnsureImageAndFonts();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    TTF_Font* face = rw ? TTF_OpenFontRW(rw, 1, 16) : nullptr;
    if (!face) throw IOError("Cannot open the font " + path.string() + ": " + TTF_GetError());
    TTF_CloseFont(face);
}
}  // namespace

Font::Font(std::vector<std::uint8_t> regular, std::vector<std::uint8_t> bold)
    : _regular(std::move(regular)), _bold(std::move(bold)) {
    if (_regular.empty()) throw ArgumentError("A font needs its data.");
}

Font::~Font() {
    for (auto& entry : _faces) TTF_CloseFont(entry.face);
}

std::shared_ptr<Font> Font::FromFiles(const std::filesystem::path& regular,
                                      const std::filesystem::path& bold) {
    auto regularBytes = ReadFontFile(regular);
    if (!regularBytes) throw FileNotFound("Font file not found: " + regular.string());
    CheckFontData(*regularBytes, regular);
    std::optional<std::vector<std::uint8_t>> boldBytes;
    // An empty path or an absent bold file leaves the font with its regular data only; a bold file
    // that is there but damaged still throws.
    if (!bold.empty() && (boldBytes = ReadFontFile(bold))) CheckFontData(*boldBytes, bold);
    return std::make_shared<Font>(std::move(*regularBytes),
                                  boldBytes ? std::move(*boldBytes) : std::vector<std::uint8_t>());
}

TTF_Font* Font::Face(int pixelSize, FontStyle style) const {
    return FindEntry(pixelSize, style).face;
}

GlyphAtlas& Font::Atlas(int pixelSize, FontStyle style) const {
    Entry& entry = FindEntry(pixelSize, style);
    if (!entry.atlas) entry.atlas = std::make_unique<GlyphAtlas>(entry.face);
    return *entry.atlas;
}

Font::Entry& Font::FindEntry(int pixelSize, FontStyle style) const {
    // Clamped before the search, so sizes out of range share the entry at the limit: 0 finds size
    // 1 and 900 finds size 500.
    pixelSize = std::clamp(pixelSize, 1, 500);
    for (auto& entry : _faces)
        if (entry.size == pixelSize && entry.style == style) return entry;
    SdlLibraries::EnsureImageAndFonts();
    const bool useBoldFile = style.bold && !_bold.empty();
    const auto& bytes = useBoldFile ? _bold : _regular;
    // The stream points into the font's own bytes without copying them, and SDL_ttf goes on
    // reading from it while the face is open. So _regular and _bold must not change or go away
    // before the faces are closed.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    TTF_Font* face = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!face) throw IOError(std::string("Cannot open the font: ") + TTF_GetError());
    int ttfStyle = TTF_STYLE_NORMAL;
    // Bold is synthesised only when no bold file was given; adding it to a real bold face would
    // thicken the strokes twice.
    if (style.bold && !useBoldFile) ttfStyle |= TTF_STYLE_BOLD;
    if (style.italic) ttfStyle |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(face, ttfStyle);
    TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    _faces.push_back({pixelSize, style, face, nullptr});
    return _faces.back();
}

FontMetrics Font::Metrics(int pixelSize, FontStyle style) const {
    TTF_Font* face = Face(pixelSize, style);
    // SDL_ttf gives the descent as a negative number below the baseline; the sign is turned, so -4
    // is reported as 4.
    return {TTF_FontAscent(face), -TTF_FontDescent(face), TTF_FontLineSkip(face)};
}

int Font::MeasureWidth(int pixelSize, FontStyle style, const std::string& utf8) const {
    // Returns before Atlas, so measuring an empty text opens no face and builds no atlas.
    if (utf8.empty()) return 0;
    return Atlas(pixelSize, style).Measure(utf8);
}

}  // namespace engine
