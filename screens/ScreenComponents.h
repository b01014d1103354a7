#pragma once
// Makes every screen module's views and installer known to scene files. The definition is generated
// by the build from the folders under screens/.

namespace engine {
class ComponentRegistry;
}

namespace screens {

void RegisterScreenComponents(engine::ComponentRegistry& registry);

}  // namespace screens
