#pragma once
// What a benchmark draws with: the software renderer offscreen, or the accelerated one on a window
// (needs a display: under Xvfb, Mesa draws). `--size WxH` and `--renderer software|accelerated`.

#include <SDL_hints.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace bench_support {

// "1080x2400" as width and height; nullopt for anything else.
inline std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    int w = 0, h = 0;
    char x = 0, rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X') || w <= 0 ||
        h <= 0 || w > 8192 || h > 8192)
        return std::nullopt;
    return std::make_pair(w, h);
}

// Keeps SDL from catching SIGINT and SIGTERM as a quit event no benchmark reads, so that those signals
// end a benchmark as they end any program; set before the window starts SDL.
struct DefaultQuitSignals {
    DefaultQuitSignals() { SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); }
};

class FrameTarget : private DefaultQuitSignals {
public:
    // Throws when the accelerated renderer was asked for and cannot be had.
    FrameTarget(int width, int height, bool accelerated)
        : DefaultQuitSignals(), _window("bench", width, height,
                  accelerated ? engine::WindowMode::Windowed : engine::WindowMode::Headless) {
        if (accelerated && _window.headless())
            throw std::runtime_error("no display for the accelerated renderer");
        // No vsync: frames follow each other as fast as they are made.
        _renderer = accelerated ? std::make_unique<engine::Renderer>(_window, false)
                                : std::make_unique<engine::Renderer>(width, height);
        if (accelerated && !_renderer->accelerated())
            throw std::runtime_error("the window got no accelerated renderer");
    }

    engine::Window& window() { return _window; }
    engine::Renderer& renderer() { return *_renderer; }
    // The app's own part of a frame that took `frameMs` in all, up to the present call: SDL handing its
    // queue to the GL driver and the present itself are not part of it.
    double MainThreadMs(double frameMs) const { return frameMs - FlushMs() - PresentMs(); }
    double FlushMs() const { return _renderer->lastFlushSeconds() * 1000.0; }
    double PresentMs() const { return _renderer->presentSeconds() * 1000.0; }

private:
    engine::Window _window;
    std::unique_ptr<engine::Renderer> _renderer;
};

}  // namespace bench_support
