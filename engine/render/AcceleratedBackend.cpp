/*
 * Owns an SDL renderer and the target texture that frames are drawn into, and replaces them when
 * the GPU loses them. WatchEvents only records a loss in atomic flags; Restore, called between
 * frames, acts on them by rebuilding the whole renderer or just the target. Between calls the
 * target stays bound, so drawing and ReadPixels reach the picture rather than the window. Present
 * unbinds it just long enough to copy it to the window.
 */
#include "engine/render/AcceleratedBackend.h"

#include <SDL.h>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace engine {

AcceleratedBackend::AcceleratedBackend(SDL_Window* window, int width, int height, bool vsync)
    : _window(window), _width(width), _height(height), _vsync(vsync) {
    if (!window) throw IOError("There is no window to draw on.");
    CreateRenderer();
    // A destructor does not run when its constructor throws, so CreateRenderer cleans up after
    // itself and the watch is added last, when there is a renderer to watch over.
    SDL_AddEventWatch(&AcceleratedBackend::WatchEvents, this);
}

AcceleratedBackend::~AcceleratedBackend() {
    SDL_DelEventWatch(&AcceleratedBackend::WatchEvents, this);
    Destroy();
}

int AcceleratedBackend::WatchEvents(void* self, SDL_Event* event) {
    auto* backend = static_cast<AcceleratedBackend*>(self);
    if (event->type == SDL_RENDER_DEVICE_RESET) backend->_deviceLost = true;
    if (event->type == SDL_RENDER_TARGETS_RESET) backend->_targetsLost = true;
    return 0;
}

void AcceleratedBackend::CreateRenderer() {
    const Uint32 flags =
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (_vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    // SDL's hint would override the flag; the caller decides.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, _vsync ? "1" : "0");
    _renderer = SDL_CreateRenderer(_window, -1, flags);
    if (!_renderer) throw IOError(std::string("no accelerated renderer: ") + SDL_GetError());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer, &info);
    _name = info.name ? info.name : "accelerated";
    // SDL_RENDER_DRIVER=software, say, overrides the flag and gives SDL's software renderer.
    if ((info.flags & SDL_RENDERER_ACCELERATED) == 0) {
        Destroy();
        throw IOError("SDL's " + _name + " renderer is not accelerated");
    }
    // The driver may not grant vsync, so from here on the flag holds what was obtained, and
    // vsync() reports that.
    _vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    try {
        CreateTarget();
    } catch (...) {
        Destroy();
        throw;
    }
}

void AcceleratedBackend::CreateTarget() {
    if (_target) SDL_DestroyTexture(_target);
    _target =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, _width, _height);
    if (!_target || SDL_SetRenderTarget(_renderer, _target) != 0)
        throw IOError(std::string("no render target of the picture's size: ") + SDL_GetError());
}

void AcceleratedBackend::Destroy() {
    // The renderer frees its textures, the target among them.
    if (_renderer) SDL_DestroyRenderer(_renderer);
    // Nulled so that a second Destroy does nothing, as when CreateRenderer throws inside Restore
    // and the destructor follows.
    _renderer = nullptr;
    _target = nullptr;
}

bool AcceleratedBackend::Resize(int width, int height) {
    _width = width;
    _height = height;
    CreateTarget();
    return false;
}

bool AcceleratedBackend::Restore() {
    if (_deviceLost.exchange(false)) {
        // CreateRenderer makes a target too, so a pending target loss is settled with it.
        _targetsLost = false;
        Log::Info("The GPU context was lost; the renderer and its textures are made again.");
        Destroy();
        CreateRenderer();
        return true;
    }
    // Lost targets leave ordinary textures intact, so the result is false and the caller keeps its
    // uploads.
    if (_targetsLost.exchange(false)) CreateTarget();
    return false;
}

bool AcceleratedBackend::ReadPixels(std::vector<std::uint32_t>& out) {
    out.resize(static_cast<std::size_t>(_width) * _height);
    return SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), _width * 4) == 0;
}

void AcceleratedBackend::Present(SDL_Window*) {
    // The renderer has flushed the queue already.
    const auto start = std::chrono::steady_clock::now();
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_RenderCopy(_renderer, _target, nullptr, nullptr);
    SDL_RenderPresent(_renderer);
    SDL_SetRenderTarget(_renderer, _target);
    _presentSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace engine
