#pragma once
// How a class tells the container what its constructor takes. C++ cannot see constructor parameter
// types, so a class made by the container lists them, in order, in a nested alias:
//
//     class ScreenTypeMapper {
//     public:
//         using Inject = engine::Dependencies<engine::Container&>;
//         explicit ScreenTypeMapper(engine::Container& container);
//     };
//
// Each listed type is provided as follows:
//   std::shared_ptr<X>        the instance bound to X
//   engine::Handle<X>         the scene object bound to X (X a component or an interface of one)
//   engine::Container& / engine::IInjector&   the container itself
//   any other type            only from the binding's WithArguments(...) (matched by exact type)
// An argument given through WithArguments(...) is used first for a parameter of exactly its type.
// A class without the alias is made with its default constructor.

#include <memory>
#include <type_traits>

#include "engine/scene/Handle.h"

namespace engine {

template <class... Params>
struct Dependencies {};

namespace detail {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {
    using Element = T;
};

template <class T>
concept HasInjectList = requires {
    typename T::Inject;
};

}  // namespace detail
}  // namespace engine
