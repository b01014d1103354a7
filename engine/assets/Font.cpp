/*
 * Loads font files into memory and opens SDL_ttf faces from those bytes as sizes and styles are
 * asked for. FromFiles test-opens each file first; Face then opens a face once per size and style
 * and keeps it until the font is destroyed. Metrics and MeasureWidth both go through Face, so
 * measuring can open a face too.
 */
#include "engine/assets/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/assets/SdlLibraries.h"
#include "engine/core/Errors.h"

namespace engine {

namespace {
std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FileNotFound("Font file not found: " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Faces open lazily, in the middle of a frame; a damaged file is refused when it is loaded instead, with
// its name.
void CheckFontData(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& path) {
    SdlLibraries::EnsureImageAndFonts();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The size does not matter much here, as the face is closed again at once. The 1 hands the
    // reader to SDL_ttf to close, even on failure.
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
    // Runs before the members are destroyed, which matters because open faces still read from the
    // byte vectors.
    for (auto& entry : _faces) TTF_CloseFont(entry.face);
}

std::shared_ptr<Font> Font::FromFiles(const std::filesystem::path& regular,
                                      const std::filesystem::path& bold) {
    std::vector<std::uint8_t> regularBytes = ReadAll(regular);
    CheckFontData(regularBytes, regular);
    std::vector<std::uint8_t> boldBytes;
    // A bold path without a file leaves the bytes empty, which Face takes as having no bold file.
    if (!bold.empty() && std::filesystem::exists(bold)) {
        boldBytes = ReadAll(bold);
        CheckFontData(boldBytes, bold);
    }
    return std::make_shared<Font>(std::move(regularBytes), std::move(boldBytes));
}

TTF_Font* Font::Face(int pixelSize, FontStyle style) const {
    // Clamped before the search, so requests for 0 and 1 share one face, as do 500 and 900.
    pixelSize = std::clamp(pixelSize, 1, 500);
    for (const auto& entry : _faces)
        if (entry.size == pixelSize && entry.style == style) return entry.face;
    SdlLibraries::EnsureImageAndFonts();
    const bool useBoldFile = style.bold && !_bold.empty();
    const auto& bytes = useBoldFile ? _bold : _regular;
    // The memory is not copied: the face reads glyphs from it for as long as it is open, so
    // _regular and _bold must not change after construction.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    TTF_Font* face = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!face) throw IOError(std::string("Cannot open the font: ") + TTF_GetError());
    int ttfStyle = TTF_STYLE_NORMAL;
    // Emboldening is added only to the regular file; a real bold file would otherwise be thickened
    // twice.
    if (style.bold && !useBoldFile) ttfStyle |= TTF_STYLE_BOLD;
    if (style.italic) ttfStyle |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(face, ttfStyle);
    TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    // Stored only once opened and styled. Callers get a borrowed pointer and must not close it or
    // change its style, since later requests share it.
    _faces.push_back({pixelSize, style, face});
    return face;
}

FontMetrics Font::Metrics(int pixelSize, FontStyle style) const {
    TTF_Font* face = Face(pixelSize, style);
    // SDL_ttf gives the descent as a negative number, so -4 becomes 4 pixels below the baseline.
    return {TTF_FontAscent(face), -TTF_FontDescent(face), TTF_FontLineSkip(face)};
}

int Font::MeasureWidth(int pixelSize, FontStyle style, const std::string& utf8) const {
    if (utf8.empty()) return 0;
    int w = 0, h = 0;
    // A text that cannot be measured counts as zero wide, whereas a face that cannot be opened
    // still throws.
    if (TTF_SizeUTF8(Face(pixelSize, style), utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

}  // namespace engine
