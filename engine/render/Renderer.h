#pragma once
// Draws into an offscreen picture with SDL's software renderer. The same pixels are made with a
// window or without one (the window only shows the picture), so headless runs and screenshots
// match what a user sees. Coordinates are world space: pixels, origin bottom-left, y up.
//
// Performance rules (keep them): a steady frame allocates nothing here — vertex scratch buffers
// are reused, textures are uploaded only when their version changes, and nothing is drawn that
// lies outside the clip rectangle.

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/scene/Math.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

// A vertex for geometry: world position, colour, texture coordinates (0..1, v = 0 at the bottom).
struct RenderVertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

class Renderer {
public:
    Renderer(int width, int height);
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

    SDL_Surface* surface() const { return _surface; }
    // Draw calls since the last Clear (for benchmarks and culling tests).
    int drawCalls() const { return _drawCalls; }

private:
    SDL_Texture* Bind(const Texture2D& texture, Color tint);
    void Create();
    void Destroy();

    int _width;
    int _height;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::shared_ptr<int> _lifetime;  // textures made by this renderer hold a weak copy
    std::optional<Rect> _clip;
    std::vector<SDL_Vertex> _scratch;
    int _drawCalls = 0;
};

}  // namespace engine
