#pragma once
// Maps objects of a copied tree to their copies, so that a copy's handles point into the copy.

#include <memory>
#include <unordered_map>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class ReferenceRemap {
public:
    void Add(const SceneObject* original, const std::shared_ptr<SceneObject>& copy) { _map[original] = copy; }

    // Leaves handles to objects outside the copied tree as they are.
    template <class T>
    void operator()(Handle<T>& handle) const {
        auto it = _map.find(handle.Owner());
        if (it == _map.end()) return;
        handle = Handle<T>(dynamic_cast<T*>(it->second.get()));
    }

    SceneObject* Find(const SceneObject* original) const {
        auto it = _map.find(original);
        return it == _map.end() ? nullptr : it->second.get();
    }

private:
    std::unordered_map<const SceneObject*, std::shared_ptr<SceneObject>> _map;
};

}  // namespace engine
