/*
 * Owns an in-memory ARGB surface and the SDL software renderer that draws into it. The two are
 * made together in Create and released together in Destroy, and a resize is one followed by the
 * other. Finished pixels leave either through ReadPixels, as a tightly packed array, or through
 * Present, as a copy onto a window's surface.
 */
#include "engine/render/SoftwareBackend.h"

#include <SDL.h>

#include "engine/core/Errors.h"

namespace engine {

SoftwareBackend::SoftwareBackend(int width, int height) {
    Create(width, height);
}

SoftwareBackend::~SoftwareBackend() {
    Destroy();
}

void SoftwareBackend::Create(int width, int height) {
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!_surface) throw IOError(std::string("Cannot make the picture: ") + SDL_GetError());
    _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (!_renderer) {
        // The message is copied before the clean-up can replace it. The surface is freed here
        // because the destructor does not run when the constructor throws.
        const std::string reason = SDL_GetError();
        SDL_FreeSurface(_surface);
        _surface = nullptr;
        throw IOError("Cannot make the renderer: " + reason);
    }
}

void SoftwareBackend::Destroy() {
    // The renderer goes first, since it draws into the surface.
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
    _renderer = nullptr;
    _surface = nullptr;
}

// Pointers taken from sdl() before this call, and textures made with that renderer, are dead
// afterwards.
bool SoftwareBackend::Resize(int width, int height) {
    // The software renderer draws into one surface for good: a new size is a new renderer.
    Destroy();
    Create(width, height);
    return true;
}

bool SoftwareBackend::ReadPixels(std::vector<std::uint32_t>& out) {
    out.resize(static_cast<std::size_t>(_surface->w) * _surface->h);
    SDL_LockSurface(_surface);
    for (int y = 0; y < _surface->h; ++y) {
        // Rows may be padded, so the source advances by pitch bytes while the output advances by
        // exactly the width.
        const auto* row = static_cast<const std::uint8_t*>(_surface->pixels) +
                          static_cast<std::ptrdiff_t>(y) * _surface->pitch;
        SDL_memcpy(out.data() + static_cast<std::size_t>(y) * _surface->w, row,
                   static_cast<std::size_t>(_surface->w) * 4);
    }
    SDL_UnlockSurface(_surface);
    return true;
}

void SoftwareBackend::Present(SDL_Window* window) {
    if (!window) return;
    SDL_Surface* target = SDL_GetWindowSurface(window);
    if (!target) return;
    if (target->w == _surface->w && target->h == _surface->h) {
        SDL_BlitSurface(_surface, nullptr, target, nullptr);
    } else {
        SDL_BlitScaled(_surface, nullptr, target, nullptr);
    }
    SDL_UpdateWindowSurface(window);
}

}  // namespace engine
