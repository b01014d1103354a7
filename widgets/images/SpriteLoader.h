#pragma once
// Reads a stored file (a copy in the data folder) as a texture through the request facility, waiting
// frame by frame, and wraps it in a sprite. The texture never arrives inside the call that asks for
// it: the read ends on a later frame's continuations, however fast the worker was. A file that does not decode (truncated, not an image)
// fails with IOError naming the file.

#include <filesystem>
#include <memory>

#include "engine/assets/DecodeBudget.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Math.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace widgets {

class SpriteLoader {
public:
    SpriteLoader() = delete;

    static engine::Task<std::shared_ptr<engine::Sprite>> LoadSpriteFromFile(std::filesystem::path path,
                                                                           engine::CancellationToken token,
                                                                           engine::DecodeBudget budget = {});
    static engine::Task<std::shared_ptr<engine::Texture2D>> LoadTextureFromFile(std::filesystem::path filePath,
                                                                               engine::CancellationToken token,
                                                                               engine::DecodeBudget budget = {});

private:
    static constexpr engine::Vec2 _centerPivot{0.5f, 0.5f};
};

}  // namespace widgets
