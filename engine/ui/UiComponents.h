#pragma once
// Registers the interface components, their enumerations and records with a scene-file registry,
// so that templates can describe canvases, images, texts, controls, scroll views and layouts.

namespace engine {

class ComponentRegistry;

void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine
