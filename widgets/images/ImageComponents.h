#pragma once

namespace engine {
class ComponentRegistry;
}

namespace widgets {

// Makes the catalogue image components known to scene files.
void RegisterImageComponents(engine::ComponentRegistry& registry);

}  // namespace widgets
