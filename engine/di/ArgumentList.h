#pragma once
// The extra constructor arguments of one construction (WithArguments / Instantiate). Each argument
// serves at most one parameter of exactly its type; one that no parameter can take is a mistake in
// the binding, reported before anything is made.

#include <any>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace engine::detail {

// An extra argument as it is kept: a scene object (a template, say) is kept as a Handle to it, never
// copied; anything else by value.
template <class Arg>
std::any StoreArgument(Arg&& arg) {
    using V = std::decay_t<Arg>;
    if constexpr (std::is_base_of_v<SceneObject, V>)
        return std::any(Handle<V>(const_cast<V*>(&arg)));
    else
        return std::any(V(std::forward<Arg>(arg)));
}

class ArgumentList {
public:
    ArgumentList() = default;
    explicit ArgumentList(std::vector<std::any> values) : _values(std::move(values)), _used(_values.size()) {}

    // The first unused argument of exactly type V, marked used; null when there is none.
    template <class V>
    V* Take() {
        for (std::size_t i = 0; i < _values.size(); ++i) {
            if (_used[i] || _values[i].type() != typeid(V)) continue;
            _used[i] = true;
            return std::any_cast<V>(&_values[i]);
        }
        return nullptr;
    }

    // Throws ArgumentError naming the arguments that no parameter of the listed types can take.
    void CheckFits(const std::vector<std::type_index>& parameters, std::type_index constructed) const;
    bool empty() const { return _values.empty(); }

private:
    std::vector<std::any> _values;
    std::vector<bool> _used;
};

}  // namespace engine::detail
