#pragma once
// Where the renderer's SDL drawing goes: an offscreen picture in memory (software) or a picture on the
// GPU shown in a window (accelerated). Both draw with the same SDL calls; they differ in how the picture
// is made, read back, shown, and lost.

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // SDL's name of the driver that draws ("software", "opengl", "opengles2").
    virtual std::string name() const = 0;
    virtual SDL_Renderer* sdl() const = 0;
    // A new picture of the size; true when the SDL renderer was made anew (its textures are gone).
    virtual bool Resize(int width, int height) = 0;
    // The picture, rows top-down, ARGB8888; false with SDL's error when it cannot be read.
    virtual bool ReadPixels(std::vector<std::uint32_t>& out) = 0;
    // Shows the picture in the window (scaled when their sizes differ); the drawing was flushed before.
    virtual void Present(SDL_Window* window) = 0;
    // Called before each frame: when the GPU lost its state since the last call, makes the SDL renderer
    // (and so every texture) anew and returns true.
    virtual bool Restore() = 0;
    // Seconds the last Present spent handing the frame over (waiting for the GPU and the display).
    virtual double presentSeconds() const { return 0.0; }
    // Whether a present waits for the display's refresh.
    virtual bool vsync() const { return false; }
};

}  // namespace engine
