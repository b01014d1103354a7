#pragma once
// Draws the frame with one of two backends: SDL's accelerated renderer on a window (the GPU), or its
// software renderer into an offscreen picture (headless runs, golden images, machines without a GPU).
// Both make the same picture up to edge antialiasing. Coordinates are world space: pixels, origin
// bottom-left, y up.
//
// Performance rules (keep them): a steady frame allocates nothing here — vertex scratch buffers
// are reused, textures are uploaded only when their version changes, and nothing is drawn that
// lies outside the clip rectangle. Textures are uploaded once per SDL renderer and again only when the
// GPU lost them.

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/scene/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace engine {

class RenderBackend;
class Window;

// A vertex for geometry: world position, colour, texture coordinates (0..1, v = 0 at the bottom).
struct RenderVertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

class Renderer {
public:
    // Software, offscreen.
    Renderer(int width, int height);
    // For the window's picture: accelerated when the window has a display and a GPU renderer can be
    // made, software otherwise (one log line says why). Logs once which renderer draws. With vsync, a
    // present waits for the display's refresh.
    explicit Renderer(const Window& window, bool vsync = true);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    int width() const { return _width; }
    int height() const { return _height; }
    // A new picture of the size; uploaded textures are made again on their next use.
    void Resize(int width, int height);

    void Clear(Color color);
    // Limits drawing to the world rectangle (snapped outwards to pixels); nullopt draws everywhere.
    void SetClip(std::optional<Rect> world);
    const std::optional<Rect>& clip() const { return _clip; }

    void FillRect(const Rect& world, Color color);
    // Draws a texture's region (texture pixels, origin bottom-left) into a world rectangle.
    void DrawTexture(const Texture2D& texture, const Rect& source, const Rect& dest, Color tint);
    // The same into any quad (rotated, scaled): corners 0 bottom-left, 1 top-left, 2 top-right, 3
    // bottom-right.
    void DrawTextureQuad(const Texture2D& texture, const Rect& source, const std::array<Vec2, 4>& corners,
                         Color tint);
    // Triangles; `texture` may be null for plain colour.
    void DrawGeometry(const Texture2D* texture, std::span<const RenderVertex> vertices,
                      std::span<const int> indices);

    // Runs the queued drawing; the picture is complete afterwards.
    void Flush();
    // A copy of the picture.
    std::shared_ptr<Texture2D> Capture();
    // Writes the picture as PNG; throws IOError on failure.
    void SavePng(const std::filesystem::path& path);
    // Shows the picture in the window (nothing without one).
    void Present(SDL_Window* window);

    // SDL's name of the driver that draws: "software", "opengl", "opengles2".
    std::string name() const;
    bool accelerated() const;
    bool vsync() const;
    // Draw calls since the last Clear (for benchmarks and culling tests).
    int drawCalls() const { return _drawCalls; }
    // Texture uploads since the renderer was made (for tests of the texture cache).
    long uploads() const { return _uploads; }
    // Seconds the last Present spent handing SDL's queue to the driver, and then presenting (for
    // benchmarks: neither is the app's own work).
    double lastFlushSeconds() const { return _flushSeconds; }
    double presentSeconds() const;

private:
    SDL_Texture* Bind(const Texture2D& texture, Color tint);
    // A new SDL renderer: every texture is made again on its next use.
    void Renewed();
    // The accelerated backend draws quads of one texture that follow each other in one call: the GPU
    // driver's cost is per call. (The software backend blits each, which is faster there.)
    void BatchTexture(SDL_Texture* texture);
    void BatchQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                   Color color);
    void FlushBatch();
    // When the GPU renderer cannot be made again (after a lost context, for a new size): one line says
    // why, and the software backend draws from then on.
    void FallBackToSoftware(const std::exception& reason);

    int _width;
    int _height;
    std::unique_ptr<RenderBackend> _backend;
    SDL_Renderer* _renderer = nullptr;
    std::shared_ptr<int> _lifetime;  // textures made by this renderer hold a weak copy
    std::optional<Rect> _clip;
    std::vector<SDL_Vertex> _scratch;  // the batch's vertices (or one geometry call's)
    std::vector<int> _batchIndices;
    SDL_Texture* _batchTexture = nullptr;
    bool _batching = false;
    int _drawCalls = 0;
    long _uploads = 0;
    double _flushSeconds = 0.0;
};

}  // namespace engine
