#pragma once
// The platform glue: a desktop window that shows the renderer's picture, or none at all when
// headless, and the pump that turns SDL's input into platform events. Knows nothing of drawing.

#include <string>
#include <vector>

#include "engine/render/PlatformEvent.h"

struct SDL_Window;

namespace engine {

class Renderer;

enum class WindowMode { Windowed, Headless };

class Window {
public:
    // Windowed: a resizable window (falls back to headless with a warning when there is no display).
    Window(const std::string& title, int width, int height, WindowMode mode);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool headless() const { return _window == nullptr; }
    int width() const { return _width; }
    int height() const { return _height; }
    // SDL's window, for the renderer that draws on it (null when headless).
    SDL_Window* sdlWindow() const { return _window; }

    // Shows the picture (scaled to the window if their sizes differ).
    void Present(Renderer& renderer);
    // Appends what happened since the last call.
    void PollEvents(std::vector<PlatformEvent>& out);
    // Gives the window a new size in pixels (a headless one too): the next PollEvents reports it as
    // a resize, as a user's drag of the window's edge or a turned device would.
    void Resize(int width, int height);

private:
    SDL_Window* _window = nullptr;
    int _width;
    int _height;
    bool _mouseDown = false;
    bool _resizePending = false;
};

}  // namespace engine
