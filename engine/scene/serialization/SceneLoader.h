#pragma once
// Loads scene files and templates: JSON files under the content folders that describe a tree of
// objects with their components and property values.
//
//   {
//     "name": "Card",                      the object's name (a file's root defaults to the file name)
//     "id": "card",                        optional; {"ref": "#card"} finds it from anywhere in the file
//     "active": true,
//     "rect": {"anchor": "stretch", "sizeDelta": [0, 120], "pivot": [0.5, 1]},
//     "components": [{"type": "Image", "color": {"style": "colors.card"}, "sprite": "sprites/card.svg"},
//                    {"type": "CardView", "title": {"ref": "Title"}, "popup": {"template": "popups/info"}}],
//     "children": [{"name": "Title", ...},
//                  {"template": "widgets/button", "name": "Ok", "overrides": {"Label": {"Text": {"text":
//                  "OK"}}}}]
//   }
//
// - "rect" sets the RectTransform: "anchor" is a preset (center, stretch, top-left, top, top-right,
//   left, right, bottom-left, bottom, bottom-right, top-stretch, middle-stretch, bottom-stretch,
//   stretch-left, stretch-center, stretch-right; a stretched axis also zeroes the size delta), then
//   anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition, offsetMin, offsetMax, localScale
//   (a number or a vector) and localRotation.
// - Component properties are applied in the order the type declares them, after every object and
//   component of the file exists, so references may point forward. References ({"ref": ...}) are
//   paths of names from the file's root ("." is the root) or "#id".
// - A child {"template": "key"} builds that file's tree in place; its "name", "active", "rect",
//   "components" and "children" apply on top, and "overrides" sets properties of components inside
//   it by path. A property value {"template": "key"} is a stored template, loaded once.
// - {"style": "colors.primary"} stands for a value of the style sheet anywhere in a property value.
// - Keys starting with "//" are comments. Anything else unknown is an error.
//
// Loading is all or nothing: a malformed file throws SceneFileError (file, JSON path, reason) and
// leaves nothing behind. Live trees wake only once they are complete (Awake sees every value set).

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/serialization/ComponentRegistry.h"
#include "engine/scene/serialization/SceneFileError.h"

namespace engine {

class Scene;

class SceneLoader {
public:
    using AssetLoader = std::function<std::shared_ptr<void>(const std::string& key)>;
    using ActivationHook = std::function<void(GameObject&)>;

    // Files are looked up under the roots in order, by key with or without ".json".
    SceneLoader(Scene& scene, std::vector<std::filesystem::path> contentRoots,
                const ComponentRegistry& registry = ComponentRegistry::Global());
    ~SceneLoader();
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    // How assets of a type are loaded from their keys (sprites through the asset catalogue, ...).
    template <class T>
    void SetAssetLoader(std::function<std::shared_ptr<T>(const std::string&)> loader) {
        SetAssetLoader(std::type_index(typeid(T)),
                       [loader = std::move(loader)](const std::string& key) -> std::shared_ptr<void> {
                           return loader(key);
                       });
    }
    void SetAssetLoader(std::type_index type, AssetLoader loader);

    // Named values that {"style": "name"} refers to; dotted names reach into nested objects.
    void SetStyleSheet(const nlohmann::json& values);
    void LoadStyleSheet(const std::string& key);

    // The file's tree as a stored template (never active; copy it with Scene::Instantiate). Loaded
    // once per key; later calls return the same template while it exists.
    Handle<GameObject> LoadTemplate(const std::string& key);
    // The file's tree as live objects under the parent (or as a root). The hook runs on the complete
    // tree before any of it wakes (the container injects there).
    Handle<GameObject> LoadLive(const std::string& key, GameObject* parent = nullptr,
                                const ActivationHook& beforeActivation = {});
    // The same from JSON text; the name stands for the file in errors.
    Handle<GameObject> LoadTemplateFromText(const std::string& text, const std::string& name);
    Handle<GameObject> LoadLiveFromText(const std::string& text, const std::string& name,
                                        GameObject* parent = nullptr,
                                        const ActivationHook& beforeActivation = {});

    // The file of a key; FileNotFound naming the key and the folders when there is none.
    std::filesystem::path ResolveFile(const std::string& key) const;
    bool HasFile(const std::string& key) const;

    Scene& scene() const;
    const ComponentRegistry& registry() const;

    struct State;

private:
    std::unique_ptr<State> _state;
};

}  // namespace engine
