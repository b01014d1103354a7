/*
 * Starts the image decoders and the font rasterizer once per process; a failure is logged and not
 * retried, and callers see it when a later decode or open fails.
 */
#include "engine/assets/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <mutex>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void SdlLibraries::EnsureImageAndFonts() {
    static std::once_flag once;
    std::call_once(once, [] {
        const int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
        // IMG_Init returns the decoders that are ready, so the mask also catches the case where
        // just one started.
        if ((IMG_Init(wanted) & wanted) != wanted)
            Log::Warning(std::string("Image decoders unavailable: ") + IMG_GetError());
        if (TTF_Init() != 0) Log::Error(std::string("Font rasterizer unavailable: ") + TTF_GetError());
    });
}

}  // namespace engine
