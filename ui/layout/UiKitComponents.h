#pragma once
// Registers the UI kit's components (scrolls, loading indicators and animations, layout helpers)
// with a scene-file registry, so that templates can name them.

namespace engine {
class ComponentRegistry;
}

namespace ui {

// Needs the interface widgets registered first (RegisterUiComponents): kinds inherit their properties.
void RegisterUiKitComponents(engine::ComponentRegistry& registry);

}  // namespace ui
