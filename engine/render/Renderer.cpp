/*
 * Turns world-space drawing into SDL calls on the current backend, flipping y because SDL counts
 * rows from the top. With an accelerated backend, quads and triangles collect in one batch that is
 * sent when the texture changes or when state the queued drawing depends on is about to change; in
 * software each draw goes to SDL at once. SDL textures are made and uploaded on first use and kept
 * in a slot on the Texture2D, tied to the current SDL renderer by the _lifetime token. Whenever
 * the backend or its SDL renderer is replaced, Renewed must run before anything else is drawn.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cmath>
#include <string>

#include "engine/assets/SdlLibraries.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/render/AcceleratedBackend.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

// An SDL stream that appends what is written to a string (seeks within it are honoured).
SDL_RWops* PngBufferWriter(std::string& buffer) {
    // The stream keeps a pointer to the buffer, so the string must outlive it. The position is a
    // separate heap value that the stream owns and its close callback deletes.
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &buffer;
    rw->hidden.unknown.data2 = new Sint64(0);  // the position
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        auto& text = *static_cast<std::string*>(self->hidden.unknown.data1);
        auto& position = *static_cast<Sint64*>(self->hidden.unknown.data2);
        const Sint64 base = whence == RW_SEEK_SET   ? 0
                            : whence == RW_SEEK_CUR ? position
                                                    : static_cast<Sint64>(text.size());
        // Only the position moves; seeking past the end is allowed and the string grows at the
        // next write. SDL_SetError returns -1, which is how a seek reports failure.
        if (base + offset < 0) return SDL_SetError("Seek before the start of the picture");
        position = base + offset;
        return position;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto& text = *static_cast<std::string*>(self->hidden.unknown.data1);
        auto& position = *static_cast<Sint64*>(self->hidden.unknown.data2);
        const std::size_t bytes = size * count;
        const auto at = static_cast<std::size_t>(position);
        // Grows only by what reaches past the end, then overwrites in place. With 8 bytes held and
        // the position at 4, writing 8 bytes gives a length of 12, and bytes 4 to 7 are replaced.
        if (text.size() < at + bytes) text.resize(at + bytes);
        text.replace(at, bytes, static_cast<const char*>(data), bytes);
        position += static_cast<Sint64>(bytes);
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        delete static_cast<Sint64*>(self->hidden.unknown.data2);
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

// Clamping comes first because a value outside 0..255 would wrap in the cast. Rounds to nearest:
// 0.5 gives 127.5, which becomes 128.
Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255.f));
}

// Compares control blocks, not pointers, so it also works once the weak pointer has expired. The
// weak copy keeps its old control block allocated, so a later token can never be mistaken for an
// earlier one.
bool SameOwner(const std::weak_ptr<void>& a, const std::shared_ptr<int>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

Renderer::Renderer(int width, int height) : _width(width), _height(height) {
    if (width <= 0 || height <= 0) throw ArgumentError("The picture needs a positive size.");
    // Room for 64 quads, at 4 vertices and 6 indices each; larger batches grow the vectors, which
    // keep that capacity when cleared.
    _scratch.reserve(256);
    _batchIndices.reserve(384);
    _backend = std::make_unique<SoftwareBackend>(width, height);
    Renewed();
}

Renderer::Renderer(const Window& window, bool vsync) : _width(window.width()), _height(window.height()) {
    if (_width <= 0 || _height <= 0) throw ArgumentError("The picture needs a positive size.");
    _scratch.reserve(256);
    _batchIndices.reserve(384);
    if (!window.headless()) {
        try {
            _backend = std::make_unique<AcceleratedBackend>(window.sdlWindow(), _width, _height, vsync);
        } catch (const std::exception& e) {
            Log::Warning(std::string("Drawing in software: ") + e.what());
        }
    }
    // Still empty for a headless window or after a failed attempt above; both end up in software.
    if (!_backend) _backend = std::make_unique<SoftwareBackend>(_width, _height);
    Renewed();
    Log::Info("Renderer: " + _backend->name());
}

Renderer::~Renderer() {
    // The token goes first, so the slots' weak copies have expired by the time the backend frees
    // the textures.
    _lifetime.reset();  // textures of this renderer go with it
    _backend.reset();
}

// Brings the cached state in line with a new SDL renderer. The fresh token makes Bind reject every
// slot filled under the old one. Queued vertices are dropped, not drawn, since their texture
// belonged to the renderer that is gone.
void Renderer::Renewed() {
    _renderer = _backend->sdl();
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    _lifetime = std::make_shared<int>(0);  // the old renderer's textures went with it
    _clip.reset();
    _batching = accelerated();
    _batchTexture = nullptr;
    _scratch.clear();
    _batchIndices.clear();
}

// Must run before a change of clip, size, target or texture content, because queued quads are
// drawn with the state in force when they are sent. Clearing keeps the vectors' capacity for the
// next batch.
void Renderer::FlushBatch() {
    if (_batchIndices.empty()) return;
    SDL_RenderGeometry(_renderer, _batchTexture, _scratch.data(), static_cast<int>(_scratch.size()),
                       _batchIndices.data(), static_cast<int>(_batchIndices.size()));
    _scratch.clear();
    _batchIndices.clear();
}

// A null texture stands for plain colour and counts as a texture of its own: drawing A, A, a fill,
// then A makes three batches.
void Renderer::BatchTexture(SDL_Texture* texture) {
    if (texture != _batchTexture) {
        FlushBatch();
        _batchTexture = texture;
    }
}

void Renderer::BatchQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                         Color color) {
    const SDL_Color c{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    // Indices refer to the whole batch, so they are offset by the vertices already queued: the
    // second quad starts at 4 and uses 4, 5, 6 and 4, 6, 7.
    const int base = static_cast<int>(_scratch.size());
    _scratch.push_back({{x0, y0}, c, {u0, v0}});
    _scratch.push_back({{x1, y0}, c, {u1, v0}});
    _scratch.push_back({{x1, y1}, c, {u1, v1}});
    _scratch.push_back({{x0, y1}, c, {u0, v1}});
    for (const int i : {0, 1, 2, 0, 2, 3}) _batchIndices.push_back(base + i);
}

std::string Renderer::name() const {
    return _backend->name();
}

// Renewed stores the answer in _batching, so drawing does not build and compare the name on each
// call.
bool Renderer::accelerated() const {
    return _backend->name() != "software";
}

bool Renderer::vsync() const {
    return _backend->vsync();
}

double Renderer::presentSeconds() const {
    return _backend->presentSeconds();
}

void Renderer::Resize(int width, int height) {
    if (width <= 0 || height <= 0 || (width == _width && height == _height)) return;
    // Queued positions were flipped with the old height, so they go out before it changes.
    FlushBatch();
    // Stored before the backend is asked, because FallBackToSoftware makes its picture from these
    // values.
    _width = width;
    _height = height;
    try {
        // True means the SDL renderer itself is new. Otherwise the textures remain valid and only
        // the clip is forgotten.
        if (_backend->Resize(width, height))
            Renewed();
        else
            _clip.reset();
    } catch (const std::exception& e) {
        FallBackToSoftware(e);
    }
}

void Renderer::FallBackToSoftware(const std::exception& reason) {
    // The GPU renderer is gone with its textures; nothing may free them again.
    _lifetime.reset();
    Log::Warning(std::string("Drawing in software: ") + reason.what());
    // The software backend is built first, and the assignment then destroys the old one. Renewed
    // must follow, as _renderer still points into the old backend until then.
    _backend = std::make_unique<SoftwareBackend>(_width, _height);
    Renewed();
    Log::Info("Renderer: " + _backend->name());
}

void Renderer::Clear(Color color) {
    // A frame starts here: if the GPU lost its state, this one is drawn whole on a new renderer.
    FlushBatch();
    try {
        if (_backend->Restore()) Renewed();
    } catch (const std::exception& e) {
        FallBackToSoftware(e);
    }
    // No clip carries over from the previous frame.
    SDL_RenderSetClipRect(_renderer, nullptr);
    _clip.reset();
    SDL_SetRenderDrawColor(_renderer, ToByte(color.r), ToByte(color.g), ToByte(color.b), 255);
    SDL_RenderClear(_renderer);
    _drawCalls = 0;
}

void Renderer::SetClip(std::optional<Rect> world) {
    // What is queued was meant for the previous clip.
    FlushBatch();
    _clip = world;
    if (!world) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    // Minimum edges round down and maximum edges up, so partly covered pixels stay inside. In a
    // picture 100 high, world y 10.2 to 20.7 becomes rows 79 to 90: floor(79.3) and ceil(89.8). An
    // inverted rectangle gets size 0, not a negative one.
    const int x0 = static_cast<int>(std::floor(world->xMin()));
    const int x1 = static_cast<int>(std::ceil(world->xMax()));
    const int y0 = static_cast<int>(std::floor(static_cast<float>(_height) - world->yMax()));
    const int y1 = static_cast<int>(std::ceil(static_cast<float>(_height) - world->yMin()));
    const SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(_renderer, &r);
}

void Renderer::FillRect(const Rect& world, Color color) {
    if (color.a <= 0.f) return;
    // Edges are rounded, not the size, so rectangles sharing an edge meet without gap or overlap:
    // 0 to 10.4 and 10.4 to 20 both use 10. A rectangle whose edges round to the same pixel, such
    // as 10.1 to 10.4, is not drawn.
    const int x0 = static_cast<int>(std::lround(world.xMin()));
    const int x1 = static_cast<int>(std::lround(world.xMax()));
    const int y0 = static_cast<int>(std::lround(static_cast<float>(_height) - world.yMax()));
    const int y1 = static_cast<int>(std::lround(static_cast<float>(_height) - world.yMin()));
    if (x1 <= x0 || y1 <= y0) return;
    ++_drawCalls;
    if (_batching) {
        BatchTexture(nullptr);
        BatchQuad(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1),
                  static_cast<float>(y1), 0.f, 0.f, 0.f, 0.f, color);
        return;
    }
    const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    SDL_SetRenderDrawColor(_renderer, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    // Opaque fills need no blending: the copy path is several times faster.
    const bool opaque = ToByte(color.a) == 255;
    if (opaque) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(_renderer, &r);
    // Blending is set once in Renewed and expected by later translucent fills, so it has to be put
    // back.
    if (opaque) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

// Returns the SDL texture for this renderer, making it if the slot is empty, belongs to another
// renderer or has another size, and uploading pixels if the version moved on. Null means SDL could
// not make one, and callers then skip the draw.
SDL_Texture* Renderer::Bind(const Texture2D& texture, Color tint) {
    GpuTextureSlot& slot = texture.gpu();
    const bool ours = slot.texture && SameOwner(slot.device, _lifetime);
    if (!ours || slot.width != texture.width() || slot.height != texture.height()) {
        // Queued quads may still use the texture being replaced.
        FlushBatch();
        slot.Reset();
        SDL_Texture* made = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                              texture.width(), texture.height());
        if (!made) return nullptr;
        SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
        slot.texture = made;
        slot.device = _lifetime;
        slot.width = texture.width();
        slot.height = texture.height();
        slot.version = 0;
    }
    auto* sdl = static_cast<SDL_Texture*>(slot.texture);
    if (slot.version != texture.version()) {
        // Quads already queued must be drawn with the old pixels, so they are sent before the
        // upload replaces them.
        FlushBatch();
        SDL_UpdateTexture(sdl, nullptr, texture.TopDownArgb().data(), texture.width() * 4);
        slot.version = texture.version();
        ++_uploads;
    }
    // SDL_RenderCopy takes its tint from the texture, so it is set before each copy. Geometry
    // takes colour from the vertices and ignores these settings.
    if (!_batching) {
        SDL_SetTextureColorMod(sdl, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
        SDL_SetTextureAlphaMod(sdl, ToByte(tint.a));
    }
    return sdl;
}

void Renderer::DrawTexture(const Texture2D& texture, const Rect& source, const Rect& dest, Color tint) {
    if (tint.a <= 0.f || source.width <= 0.f || source.height <= 0.f) return;
    const int x0 = static_cast<int>(std::lround(dest.xMin()));
    const int x1 = static_cast<int>(std::lround(dest.xMax()));
    const int y0 = static_cast<int>(std::lround(static_cast<float>(_height) - dest.yMax()));
    const int y1 = static_cast<int>(std::lround(static_cast<float>(_height) - dest.yMin()));
    if (x1 <= x0 || y1 <= y0) return;
    // Bind may flush the batch and replace the texture, so it comes before BatchTexture and the
    // queuing of the quad.
    SDL_Texture* sdl = Bind(texture, tint);
    if (!sdl) return;
    // The region is flipped into top-down rows: in a texture 64 high, a source at y 0 with height
    // 16 starts at row 48. The batched path derives its coordinates from these rounded values, so
    // both paths select the same texels.
    const SDL_Rect src{static_cast<int>(std::lround(source.x)),
                       static_cast<int>(std::lround(static_cast<float>(texture.height()) - source.yMax())),
                       static_cast<int>(std::lround(source.width)),
                       static_cast<int>(std::lround(source.height))};
    ++_drawCalls;
    if (_batching) {
        // The tint rides on the vertices, so quads of one texture with different tints share a draw.
        const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
        BatchTexture(sdl);
        BatchQuad(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1),
                  static_cast<float>(y1), static_cast<float>(src.x) / tw, static_cast<float>(src.y) / th,
                  static_cast<float>(src.x + src.w) / tw, static_cast<float>(src.y + src.h) / th, tint);
        return;
    }
    const SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderCopy(_renderer, sdl, &src, &dst);
}

void Renderer::DrawTextureQuad(const Texture2D& texture, const Rect& source, const std::array<Vec2, 4>& c,
                               Color tint) {
    // Axis-aligned quads take the blit path, which is faster and pixel-exact.
    const bool axisAligned = std::fabs(c[0].x - c[1].x) < 0.01f && std::fabs(c[0].y - c[3].y) < 0.01f &&
                             c[2].x > c[0].x && c[2].y > c[0].y;
    if (axisAligned) {
        DrawTexture(texture, source, Rect::MinMax(c[0], c[2]), tint);
        return;
    }
    const float tw = static_cast<float>(texture.width());
    const float th = static_cast<float>(texture.height());
    const float u0 = source.xMin() / tw, u1 = source.xMax() / tw;
    const float v0 = source.yMin() / th, v1 = source.yMax() / th;
    // Here v still counts from the bottom; DrawGeometry flips it. A source starting at y 16 in a
    // texture 64 high has v 0.25 here and 0.75 in SDL.
    const RenderVertex v[4] = {
        {c[0], tint, {u0, v0}}, {c[1], tint, {u0, v1}}, {c[2], tint, {u1, v1}}, {c[3], tint, {u1, v0}}};
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    DrawGeometry(&texture, v, kQuad);
}

void Renderer::DrawGeometry(const Texture2D* texture, std::span<const RenderVertex> vertices,
                            std::span<const int> indices) {
    if (vertices.empty() || indices.empty()) return;
    SDL_Texture* sdl = texture ? Bind(*texture, Color::White()) : nullptr;
    if (texture && !sdl) return;
    if (_batching) {
        BatchTexture(sdl);
    } else {
        // Without batching the vectors hold this call's triangles alone. They are emptied again
        // after drawing, so FlushBatch finds nothing to send in software mode.
        _scratch.clear();
        _batchIndices.clear();
    }
    // The caller's indices count from its own first vertex; this offset moves them past what is
    // already in the batch.
    const int base = static_cast<int>(_scratch.size());
    const float h = static_cast<float>(_height);
    for (const auto& v : vertices) {
        SDL_Vertex out;
        out.position = {v.position.x, h - v.position.y};
        out.color = {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
        out.tex_coord = {v.uv.x, 1.f - v.uv.y};
        _scratch.push_back(out);
    }
    for (const int i : indices) _batchIndices.push_back(base + i);
    // Counts requests, not calls to SDL: ten quads merged into one batch still add ten.
    ++_drawCalls;
    if (!_batching) {
        SDL_RenderGeometry(_renderer, sdl, _scratch.data(), static_cast<int>(_scratch.size()),
                           _batchIndices.data(), static_cast<int>(_batchIndices.size()));
        _scratch.clear();
        _batchIndices.clear();
    }
}

void Renderer::Flush() {
    // Our batch goes into SDL's queue first; SDL_RenderFlush then runs that queue.
    FlushBatch();
    SDL_RenderFlush(_renderer);
}

std::shared_ptr<Texture2D> Renderer::Capture() {
    Flush();
    std::vector<std::uint32_t> pixels;
    if (!_backend->ReadPixels(pixels))
        throw IOError(std::string("Cannot read the picture: ") + SDL_GetError());
    // Alpha is the top byte of ARGB8888; setting it to 255 makes the copy opaque whatever the
    // picture stored: 0x00123456 becomes 0xff123456.
    for (auto& p : pixels) p |= 0xff000000u;
    return Texture2D::FromTopDownArgb(_width, _height, std::move(pixels));
}

void Renderer::Present(SDL_Window* window) {
    const auto start = std::chrono::steady_clock::now();
    // Flushed and timed here, so the backend's own measurement covers only the showing.
    Flush();
    _flushSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    _backend->Present(window);
}

void Renderer::SavePng(const std::filesystem::path& path) {
    Flush();
    SdlLibraries::EnsureImageAndFonts();
    std::vector<std::uint32_t> pixels;
    if (!_backend->ReadPixels(pixels))
        throw IOError(std::string("Cannot read the screenshot: ") + SDL_GetError());
    // The surface borrows the memory of `pixels`, which must stay alive and unchanged until the
    // conversion has made its own copy.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), _width, _height, 32, _width * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (!picture) throw IOError(std::string("Cannot convert the screenshot: ") + SDL_GetError());
    // The picture is opaque; write it without an alpha channel so viewers show what the screen shows.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(picture);
    if (!rgb) throw IOError(std::string("Cannot convert the screenshot: ") + SDL_GetError());
    // Encoded in memory first: the encoder does not see every failed write, and a file written
    // piecemeal would be left half-done on a full disk. The file itself is written whole or not at all.
    std::string png;
    SDL_RWops* out = PngBufferWriter(png);
    // The last argument makes SDL_image close the stream, which frees it and its position; `png`
    // keeps the bytes.
    const int rc = out ? IMG_SavePNG_RW(rgb, out, 1) : -1;
    SDL_FreeSurface(rgb);
    if (rc != 0 || png.empty())
        throw IOError("Cannot encode the screenshot " + path.string() + ": " + IMG_GetError());
    // Any write failure is rethrown as IOError with the path, the one exception type callers are
    // told to expect.
    try {
        AtomicFile::Write(path, png);
    } catch (const std::exception& e) {
        throw IOError("Cannot write the screenshot " + path.string() + ": " + e.what());
    }
}

}  // namespace engine
