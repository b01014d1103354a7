#pragma once
// An installer that lives in the scene, with fields set there (view templates, scene systems).
// Derive through ComponentT<Derived, MonoInstaller> so that it can be copied like any component.

#include "engine/di/IInstaller.h"
#include "engine/scene/Component.h"

namespace engine {

class MonoInstaller : public Component, public IInstaller {};

}  // namespace engine
