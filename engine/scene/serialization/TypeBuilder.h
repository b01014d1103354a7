#pragma once
// Declares the properties of a registered component or record type:
//
//   registry.Register<Image>("Image")
//       .Inherits("Graphic")
//       .Property("sprite", &Image::SetSprite)          // a setter member function
//       .Field("continueButton", &View::continueButton) // a public field
//       .Property<float>("fill", [](Image& i, float v) { i.SetFillAmount(v); })
//       .Raw("custom", [](Image& i, const nlohmann::json& v, LoadContext& c) { ... });
//
// Values are converted by ValueReader (see ValueReader.h); the file's value is applied in the order
// the properties are declared here, whatever the order in the file.

#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Errors.h"
#include "engine/scene/serialization/ValueReader.h"

namespace engine {

template <class T>
class TypeBuilder {
public:
    using TypedSetter = std::function<void(T&, const nlohmann::json&, LoadContext&)>;
    using Sink = std::function<void(std::string, TypedSetter)>;
    using BaseSink = std::function<void(std::string)>;

    explicit TypeBuilder(Sink sink, BaseSink baseSink = {})
        : _sink(std::move(sink)), _baseSink(std::move(baseSink)) {}

    // A setter member function of the type or of one of its bases; its return value is ignored.
    template <class C, class R, class V>
    requires std::is_base_of_v<C, T> TypeBuilder& Property(std::string name, R (C::*setter)(V)) {
        using Value = std::remove_cvref_t<V>;
        return Raw(std::move(name), [setter](T& object, const nlohmann::json& value, LoadContext& context) {
            (object.*setter)(ValueReader<Value>::Read(value, context));
        });
    }

    // A function of (object, value) with the value type named: Property<float>("x", fn).
    template <class V, class F>
    requires std::invocable<F&, T&, V> TypeBuilder& Property(std::string name, F function) {
        using Value = std::remove_cvref_t<V>;
        return Raw(std::move(name),
                   [function](T& object, const nlohmann::json& value, LoadContext& context) mutable {
                       function(object, ValueReader<Value>::Read(value, context));
                   });
    }

    // A public data member of the type or of one of its bases.
    template <class C, class V>
    requires(std::is_base_of_v<C, T> && !std::is_function_v<V>) TypeBuilder& Field(std::string name,
                                                                                   V C::*field) {
        using Value = std::remove_cvref_t<V>;
        return Raw(std::move(name), [field](T& object, const nlohmann::json& value, LoadContext& context) {
            object.*field = ValueReader<Value>::Read(value, context);
        });
    }

    // A setter that reads the JSON value itself.
    TypeBuilder& Raw(std::string name, TypedSetter setter) {
        _sink(std::move(name), std::move(setter));
        return *this;
    }

    // Takes the properties of a registered base type (component types only).
    TypeBuilder& Inherits(std::string baseName) {
        if (!_baseSink) throw InvalidOperation("Only component types inherit properties.");
        _baseSink(std::move(baseName));
        return *this;
    }

private:
    Sink _sink;
    BaseSink _baseSink;
};

}  // namespace engine
