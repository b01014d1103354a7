#pragma once
// Views find their widgets by name when they are made: BindWidget<Button>(root, "continueButton").
// The search covers the root and everything below it, active or not, in hierarchy order; a name with
// "/" matches the end of an object's path below the root. A required widget that is missing (or is
// not of the asked type) is a MissingWidget error naming the template and the field; an optional
// one gives an empty handle.

#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace engine {

enum class WidgetNeed { Required, Optional };

class MissingWidget : public Error {
public:
    MissingWidget(std::string templateKey, std::string field, std::string message)
        : Error(std::move(message)), _template(std::move(templateKey)), _field(std::move(field)) {}
    const std::string& templateKey() const { return _template; }
    const std::string& field() const { return _field; }

private:
    std::string _template;
    std::string _field;
};

namespace serialization_detail {
// Objects whose name (or path end) matches, in hierarchy order.
std::vector<GameObject*> FindNamed(const GameObject& root, std::string_view name);
[[noreturn]] void ThrowMissingWidget(const GameObject& root, std::string_view name, std::type_index type,
                                     bool foundWithOtherType);
}  // namespace serialization_detail

template <class T>
Handle<T> BindWidget(const GameObject& root, std::string_view name, WidgetNeed need = WidgetNeed::Required) {
    const auto candidates = serialization_detail::FindNamed(root, name);
    for (GameObject* candidate : candidates) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return Handle<GameObject>(candidate);
        } else {
            if (auto found = candidate->GetComponent<T>()) return found;
        }
    }
    if (need == WidgetNeed::Optional) return {};
    serialization_detail::ThrowMissingWidget(root, name, std::type_index(typeid(T)), !candidates.empty());
}

}  // namespace engine
