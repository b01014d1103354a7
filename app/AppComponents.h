#pragma once

namespace engine {
class ComponentRegistry;
}

namespace app {

// Every scene component that the app's scene file and templates may name.
void RegisterAppComponents(engine::ComponentRegistry& registry);

}  // namespace app
