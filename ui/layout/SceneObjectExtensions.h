#pragma once
// Get-or-add for scene components.

#include "engine/scene/GameObject.h"

namespace ui {

class SceneObjectExtensions {
public:
    // The object's component of type T, added first if it has none.
    template <class T>
    static engine::Handle<T> GetOrAddComponent(engine::GameObject& gameObject) {
        return gameObject.GetOrAddComponent<T>();
    }
};

}  // namespace ui
