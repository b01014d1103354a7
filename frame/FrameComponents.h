#pragma once

namespace engine {
class ComponentRegistry;
}

namespace frame {

// Registers the frame's scene components so that scene files can place them.
void RegisterFrameComponents(engine::ComponentRegistry& registry);

}  // namespace frame
