#pragma once
// Draws with SDL's software renderer into a surface in memory; a window, if any, gets a copy of it.
// Pixels are the same with a window or without one, so headless runs and golden images match.

#include "engine/render/RenderBackend.h"

struct SDL_Surface;

namespace engine {

class SoftwareBackend final : public RenderBackend {
public:
    // Throws IOError when the picture cannot be made.
    SoftwareBackend(int width, int height);
    ~SoftwareBackend() override;
    SoftwareBackend(const SoftwareBackend&) = delete;
    SoftwareBackend& operator=(const SoftwareBackend&) = delete;

    std::string name() const override { return "software"; }
    SDL_Renderer* sdl() const override { return _renderer; }
    bool Resize(int width, int height) override;
    bool ReadPixels(std::vector<std::uint32_t>& out) override;
    void Present(SDL_Window* window) override;
    bool Restore() override { return false; }

private:
    void Create(int width, int height);
    void Destroy();

    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
};

}  // namespace engine
