#pragma once
// Marks the root of a tree loaded from a scene file with the file's key, so that errors about the
// tree (a missing widget) can name the template. Copies made with Instantiate keep it.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Field.h"

namespace engine {

class TemplateSource final : public ComponentT<TemplateSource> {
public:
    TemplateSource() = default;
    explicit TemplateSource(std::string key) { _key = std::move(key); }

    const std::string& key() const { return _key; }
    void SetKey(std::string key) { _key = std::move(key); }

    // The key of the file the object's tree came from: the nearest marked ancestor's (or the
    // object's own name when none is marked).
    static std::string KeyOf(const GameObject& object);

private:
    Value<std::string> _key{this, "key"};
};

}  // namespace engine
