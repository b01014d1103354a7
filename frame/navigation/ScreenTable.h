#pragma once
// Which view-model class each screen resolves to. The container owns the one table (each screen
// installer enters its screen), so every container, and every test, starts with an empty one.

#include <optional>
#include <typeindex>
#include <unordered_map>

#include "frame/core/ScreenViewModelMap.h"

namespace engine {
class Container;
}

namespace frame {

class ScreenTable {
public:
    // InvalidOperation, naming both classes, when the screen already has one: two installers of one
    // screen are a mistake of the scene, not a choice of which one wins.
    void Add(ScreenViewModelMap screen, std::type_index viewModelType);
    template <class TViewModel>
    void Add(ScreenViewModelMap screen) {
        Add(screen, std::type_index(typeid(TViewModel)));
    }
    std::optional<std::type_index> Find(ScreenViewModelMap screen) const {
        auto it = _map.find(screen);
        if (it == _map.end()) return std::nullopt;
        return it->second;
    }
    bool Contains(ScreenViewModelMap screen) const { return _map.contains(screen); }

    // The container's table, bound as a single instance the first time it is asked for.
    static ScreenTable& Of(engine::Container& container);

private:
    std::unordered_map<ScreenViewModelMap, std::type_index> _map;
};

}  // namespace frame
