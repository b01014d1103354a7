#pragma once
// What a property setter sees while a scene file is loaded: the object being set up, the file and
// the JSON path (for errors), references to other objects of the same file or to stored templates,
// and assets by path. Setters report bad values with Fail, which names the file and the path.

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/serialization/SceneFileError.h"

namespace engine {

class ComponentRegistry;
class GameObject;
class Scene;

class LoadContext {
public:
    virtual ~LoadContext() = default;

    virtual const ComponentRegistry& registry() const = 0;
    virtual Scene& scene() const = 0;
    // The object whose component is being set up.
    virtual GameObject& object() const = 0;
    // The file being read (its key, such as "templates/card") and the JSON pointer of the value.
    virtual const std::string& file() const = 0;
    virtual std::string jsonPath() const = 0;
    virtual void PushPath(std::string segment) = 0;
    virtual void PopPath() = 0;
    // Throws a SceneFileError naming the file, the JSON path and the reason.
    [[noreturn]] void Fail(const std::string& reason) const { throw MakeError(reason); }
    virtual SceneFileError MakeError(const std::string& reason) const = 0;

    // {"ref": "Path/From/Root"}, {"ref": "#id"} or {"template": "key"}; null gives null.
    virtual GameObject* ResolveObject(const nlohmann::json& reference) = 0;
    // The asset of the type at the key, through the loader registered for the type.
    virtual std::shared_ptr<void> LoadAsset(std::type_index type, const std::string& key) = 0;

    // The registered name of a type, or its C++ name.
    std::string NameOf(std::type_index type) const;
    // A registered enumeration value by name (or its number).
    long long ReadEnum(std::type_index type, const nlohmann::json& value);
    // Fills a registered record (plain struct) from a JSON object.
    void ReadRecord(std::type_index type, const nlohmann::json& value, void* record);
    // Calls the action for each element of a JSON array, with the path pointing at the element.
    void ForEachElement(const nlohmann::json& array,
                        const std::function<void(const nlohmann::json&)>& action);

    // Adds a segment to the JSON path while it lives. An error leaves the path as it was where it
    // was thrown, so that the loader can name the place of an error that a setter did not name.
    class PathSegment {
    public:
        PathSegment(LoadContext& context, std::string segment)
            : _context(context), _exceptions(std::uncaught_exceptions()) {
            _context.PushPath(std::move(segment));
        }
        ~PathSegment() {
            if (std::uncaught_exceptions() == _exceptions) _context.PopPath();
        }
        PathSegment(const PathSegment&) = delete;
        PathSegment& operator=(const PathSegment&) = delete;

    private:
        LoadContext& _context;
        int _exceptions;
    };
};

}  // namespace engine
