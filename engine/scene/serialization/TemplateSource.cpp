/*
 * Finds which template key to report for an object by searching its parents for a marker.
 */
#include "engine/scene/serialization/TemplateSource.h"

#include "engine/scene/GameObject.h"

namespace engine {

std::string TemplateSource::KeyOf(const GameObject& object) {
    if (auto source = object.GetComponentInParent<TemplateSource>()) return source->key();
    return object.name();
}

}  // namespace engine
