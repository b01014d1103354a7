/*
 * Walks a GameObject tree depth first to collect objects by name or by the end of their path, and
 * builds the error for a widget that could not be bound. FindNamed picks the matching mode once,
 * from whether the name holds a "/", and Collect hands that choice down the recursion. BindWidget
 * tries the candidates in order and calls ThrowMissingWidget only when none fits and the widget is
 * required.
 */
#include "engine/scene/serialization/WidgetBinding.h"

#include <vector>

#include "engine/scene/serialization/TemplateSource.h"
#include "engine/scene/serialization/ValueReader.h"

namespace engine::serialization_detail {

namespace {
// The path of the object below the root, names joined by "/".
std::string PathBelow(const GameObject& root, const GameObject& object) {
    // The root itself gets an empty path, so a name with "/" cannot match it, though a plain name
    // can.
    std::string path;
    for (const GameObject* o = &object; o && o != &root; o = o->parent())
        path = path.empty() ? o->name() : o->name() + "/" + path;
    return path;
}

void Collect(const GameObject& root, const GameObject& object, std::string_view name, bool byPath,
             std::vector<GameObject*>& out) {
    // Returning before the loop leaves out everything below a destroyed object too.
    if (object.IsDestroyed()) return;
    bool matches = false;
    if (!byPath) {
        matches = object.name() == name;
    } else {
        const std::string path = PathBelow(root, object);
        // The "/" check keeps matches on whole names: "row/icon" matches "list/row/icon" but not
        // "arrow/icon". The size test comes first so that the subtractions cannot wrap.
        matches = path == name || (path.size() > name.size() &&
                                   path.compare(path.size() - name.size(), name.size(), name) == 0 &&
                                   path[path.size() - name.size() - 1] == '/');
    }
    if (matches) out.push_back(const_cast<GameObject*>(&object));
    for (const auto& child : object.children()) Collect(root, *child, name, byPath, out);
}
}  // namespace

std::vector<GameObject*> FindNamed(const GameObject& root, std::string_view name) {
    std::vector<GameObject*> out;
    if (name.empty()) return out;
    Collect(root, root, name, name.find('/') != std::string_view::npos, out);
    return out;
}

void ThrowMissingWidget(const GameObject& root, std::string_view name, std::type_index type,
                        bool foundWithOtherType) {
    const std::string key = TemplateSource::KeyOf(root);
    const std::string typeName = ReadableTypeName(type);
    const std::string field(name);
    std::string message = "The template \"" + key + "\" ";
    if (foundWithOtherType)
        message += "has \"" + field + "\", but it is no " + typeName + ".";
    else
        message += "has no widget \"" + field + "\" (" + typeName + ").";
    throw MissingWidget(key, field, message);
}

}  // namespace engine::serialization_detail
