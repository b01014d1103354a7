#pragma once
// The renderer's copy of a texture. It belongs to the renderer that made it: when that renderer is
// gone, so is the copy (SDL frees a renderer's textures with it), and the slot lets go of it quietly.

#include <cstdint>
#include <memory>

namespace engine {

struct GpuTextureSlot {
    GpuTextureSlot() = default;
    GpuTextureSlot(const GpuTextureSlot&) = delete;
    GpuTextureSlot& operator=(const GpuTextureSlot&) = delete;
    ~GpuTextureSlot() { Reset(); }

    // Frees the copy if its renderer is still alive.
    void Reset();

    void* texture = nullptr;     // an SDL_Texture of `device`
    std::weak_ptr<void> device;  // the renderer's lifetime token
    std::uint64_t version = 0;   // the texture version that was uploaded
    int width = 0;
    int height = 0;
};

}  // namespace engine
