#pragma once
// Makes the easing names known to scene files, for components whose fields hold an Ease:
//   {"type": "FadeAnimation", "ease": "OutQuad"}

namespace engine {

class ComponentRegistry;

void RegisterTweenTypes(ComponentRegistry& registry);

}  // namespace engine
