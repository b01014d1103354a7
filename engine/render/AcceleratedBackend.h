#pragma once
// Draws with SDL's accelerated renderer on a window (OpenGL on desktops, OpenGL ES 2 on Android), with
// vsync. Frames are drawn into a target texture of the picture's size, so that the picture can be read
// back at any time (the window's back buffer is undefined after a present) and shown scaled when the
// window's size differs. A lost GPU context (SDL_RENDER_DEVICE_RESET) makes the renderer anew before
// the next frame; lost targets (SDL_RENDER_TARGETS_RESET) make the target anew.

#include <atomic>
#include <chrono>

#include "engine/render/RenderBackend.h"

struct SDL_Texture;
union SDL_Event;

namespace engine {

class AcceleratedBackend final : public RenderBackend {
public:
    // Throws IOError with SDL's reason when the window cannot have an accelerated renderer.
    // Without vsync, presents do not wait for the display (scripted runs go as fast as the machine).
    AcceleratedBackend(SDL_Window* window, int width, int height, bool vsync);
    ~AcceleratedBackend() override;
    AcceleratedBackend(const AcceleratedBackend&) = delete;
    AcceleratedBackend& operator=(const AcceleratedBackend&) = delete;

    std::string name() const override { return _name; }
    SDL_Renderer* sdl() const override { return _renderer; }
    bool Resize(int width, int height) override;
    bool ReadPixels(std::vector<std::uint32_t>& out) override;
    void Present(SDL_Window* window) override;
    bool Restore() override;
    double presentSeconds() const override { return _presentSeconds; }
    bool vsync() const override { return _vsync; }

private:
    static int WatchEvents(void* self, SDL_Event* event);
    void CreateRenderer();
    void CreateTarget();
    void Destroy();

    SDL_Window* _window;
    int _width;
    int _height;
    bool _vsync;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _target = nullptr;
    std::string _name;
    // Set by SDL's event watch, which runs on whatever thread pushes the event.
    std::atomic<bool> _deviceLost{false};
    std::atomic<bool> _targetsLost{false};
    double _presentSeconds = 0.0;
};

}  // namespace engine
