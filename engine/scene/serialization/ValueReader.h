#pragma once
// Converts JSON values of scene files into C++ values for property setters:
//   bool, int, float, double, std::string   JSON booleans, numbers and strings
//   Vec2, Vec3                               [x, y] / [x, y, z] or {"x": .., "y": .., "z": ..}
//   Color                                    "#RRGGBB", "#RRGGBBAA", [r, g, b(, a)] in 0..1, "white",
//   "black", "clear" Rect                                     [x, y, width, height] or {"x", "y", "width",
//   "height"} enumerations                             a registered name ("Sliced") or the number Handle<T>
//   {"ref": "Path/From/Root"} or {"ref": "#id"} in the same file,
//                                            {"template": "key"} for a stored template; null for none
//   std::shared_ptr<T>                       an asset key ("sprites/icon.svg"), through the loader's asset
//   loaders std::vector<T>, std::optional<T>         arrays; null for an empty optional any other class a
//   registered record: a JSON object of its fields
// Other modules may add specializations for their own value types.

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "engine/scene/serialization/LoadContext.h"

namespace engine {

// A readable name of a C++ type for messages ("engine::Image" reads "Image").
std::string ReadableTypeName(std::type_index type);

namespace serialization_detail {
bool IsNull(const nlohmann::json& value);
std::string ReadAssetKey(const nlohmann::json& value, LoadContext& context);
}  // namespace serialization_detail

template <class V, class Enable = void>
struct ValueReader {
    static V Read(const nlohmann::json& value, LoadContext& context) {
        static_assert(std::is_default_constructible_v<V>,
                      "A record read from a scene file needs a default constructor.");
        V record{};
        context.ReadRecord(std::type_index(typeid(V)), value, &record);
        return record;
    }
};

template <>
struct ValueReader<bool> {
    static bool Read(const nlohmann::json& value, LoadContext& context);
};
template <>
struct ValueReader<int> {
    static int Read(const nlohmann::json& value, LoadContext& context);
};
template <>
struct ValueReader<float> {
    static float Read(const nlohmann::json& value, LoadContext& context);
};
template <>
struct ValueReader<double> {
    static double Read(const nlohmann::json& value, LoadContext& context);
};
template <>
struct ValueReader<std::string> {
    static std::string Read(const nlohmann::json& value, LoadContext& context);
};
template <>
struct ValueReader<Vec2> {
    static Vec2 Read(const nlohmann::json& value, LoadContext& context);
};
template <>
struct ValueReader<Vec3> {
    static Vec3 Read(const nlohmann::json& value, LoadContext& context);
};
template <>
struct ValueReader<Color> {
    static Color Read(const nlohmann::json& value, LoadContext& context);
};
template <>
struct ValueReader<Rect> {
    static Rect Read(const nlohmann::json& value, LoadContext& context);
};

template <class E>
struct ValueReader<E, std::enable_if_t<std::is_enum_v<E>>> {
    static E Read(const nlohmann::json& value, LoadContext& context) {
        return static_cast<E>(context.ReadEnum(std::type_index(typeid(E)), value));
    }
};

template <class T>
struct ValueReader<Handle<T>> {
    static Handle<T> Read(const nlohmann::json& value, LoadContext& context) {
        GameObject* object = context.ResolveObject(value);
        if (!object) return {};
        if constexpr (std::is_same_v<T, GameObject>) {
            return Handle<GameObject>(object);
        } else {
            Handle<T> found = object->GetComponent<T>();
            if (!found)
                context.Fail("the object \"" + object->name() + "\" has no " +
                             context.NameOf(std::type_index(typeid(T))));
            return found;
        }
    }
};

template <class T>
struct ValueReader<std::shared_ptr<T>> {
    static std::shared_ptr<T> Read(const nlohmann::json& value, LoadContext& context) {
        if (serialization_detail::IsNull(value)) return {};
        const std::string key = serialization_detail::ReadAssetKey(value, context);
        return std::static_pointer_cast<T>(context.LoadAsset(std::type_index(typeid(T)), key));
    }
};

template <class T>
struct ValueReader<std::vector<T>> {
    static std::vector<T> Read(const nlohmann::json& value, LoadContext& context) {
        std::vector<T> out;
        context.ForEachElement(value, [&](const nlohmann::json& element) {
            out.push_back(ValueReader<T>::Read(element, context));
        });
        return out;
    }
};

template <class T>
struct ValueReader<std::optional<T>> {
    static std::optional<T> Read(const nlohmann::json& value, LoadContext& context) {
        if (serialization_detail::IsNull(value)) return std::nullopt;
        return ValueReader<T>::Read(value, context);
    }
};

}  // namespace engine
