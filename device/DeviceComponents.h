#pragma once

namespace engine {
class ComponentRegistry;
}

namespace device {

// Makes the network checker and the no-connection overlay known to scene files.
void RegisterNetworkComponents(engine::ComponentRegistry& registry);

}  // namespace device
