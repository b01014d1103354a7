#pragma once
// An observable value: setting a different value raises OnChanged with it.

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>

#include "engine/core/Event.h"

namespace frame {

namespace detail {
template <class T>
struct IsNullable : std::false_type {};
template <class T>
struct IsNullable<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsNullable<std::optional<T>> : std::true_type {};
template <class T>
struct IsNullable<T*> : std::true_type {};

template <class T>
bool IsEmpty(const T& value) {
    if constexpr (IsNullable<T>::value)
        return !value;
    else
        return false;
}
}  // namespace detail

template <class T>
class ReactiveProperty {
public:
    ReactiveProperty() = default;
    explicit ReactiveProperty(T defaultValue) : _value(std::move(defaultValue)) {}
    virtual ~ReactiveProperty() = default;

    const T& Value() const { return _value; }

    // An equal, non-empty value changes nothing; an empty value set again to empty is raised again.
    void SetValue(T value) {
        if (!detail::IsEmpty(_value) && _value == value) return;
        _value = std::move(value);
        OnChanged.Invoke(_value);
    }

    virtual std::string ToString() const {
        if constexpr (requires(std::ostream & o, const T& v) { o << v; }) {
            std::ostringstream out;
            out << _value;
            return out.str();
        } else {
            return {};
        }
    }

    engine::Event<const T&> OnChanged;

private:
    T _value{};
};

}  // namespace frame
