#pragma once
// The extra constructor arguments of one construction (WithArguments / Instantiate). Each argument
// serves at most one parameter of exactly its type; one that no parameter can take is a mistake in
// the binding, reported before anything is made.

#include <any>
#include <string>
#include <typeindex>
#include <vector>

namespace engine::detail {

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
