#pragma once
// Process-wide start-up of the SDL libraries the assets need (image decoding, font rasterizing).
// Safe to call from any thread, any number of times; the libraries stay up until exit.

namespace engine {

class SdlLibraries {
public:
    // SDL_image (PNG, JPEG; SVG needs no start-up) and SDL_ttf.
    static void EnsureImageAndFonts();
};

}  // namespace engine
