/*
 * Loads the gallery template into a scene and wires its button and text field to the texts that
 * echo them. The style sheet comes first, because the default font, the sprite loader and the
 * template all draw on it. Widgets are then looked up by name, and a missing one raises an error.
 */
#include "engine/ui/WidgetGallery.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/scene/serialization/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/StyleSheet.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"

namespace engine {

namespace {

// Depth first, the object before its children, so the first match in hierarchy order wins when
// names repeat.
GameObject* FindBelow(GameObject& object, const std::string& name) {
    if (object.name() == name) return &object;
    for (int i = 0; i < object.childCount(); ++i)
        if (GameObject* found = FindBelow(*object.GetChild(i), name)) return found;
    return nullptr;
}

template <class T>
Handle<T> Named(GameObject& root, const std::string& name) {
    // Only the first object of that name is tried; if it lacks the component, the search does not
    // go on.
    GameObject* object = FindBelow(root, name);
    Handle<T> component = object ? object->GetComponent<T>() : Handle<T>();
    if (!component) throw MissingReference("The widget gallery has no " + name + ".");
    return component;
}

}  // namespace

Handle<GameObject> WidgetGallery::BuildFromContent(Scene& scene, std::shared_ptr<AssetCatalogue> catalogue) {
    // The tighter axis decides: a 2160 by 2880 screen gives min(2, 1.5) = 1.5.
    const float density = std::min(scene.ScreenSize().x / 1080.f, scene.ScreenSize().y / 1920.f);
    std::shared_ptr<StyleSheet> style = StyleSheet::Load(catalogue, "style/style.json", density);
    Text::SetDefaultFont(style->font());

    ComponentRegistry registry;
    RegisterUiComponents(registry);
    SceneLoader loader(scene, catalogue->roots(), registry);
    loader.SetAssetLoader<Sprite>([style](const std::string& key) { return style->SpriteOrAsset(key); });
    loader.LoadStyleSheet("style/style.json");
    Handle<GameObject> root = loader.LoadLive(TemplateKey);

    // Buttons report into the status line, the text field into the line under it.
    Handle<Text> status = Named<Text>(*root, "statusText");
    Named<Button>(*root, "galleryButton")
        ->onClick()
        .Subscribe([status] {
            // The handle is resolved at each click, so nothing happens once the text is gone.
            if (Text* t = status.TryGet()) t->SetText("Install tapped");
        })
        .Release();
    Handle<Text> echo = Named<Text>(*root, "inputEcho");
    Named<InputField>(*root, "galleryInputField")
        ->onValueChanged()
        .Subscribe([echo](const std::string& value) {
            if (Text* t = echo.TryGet()) t->SetText("Typed: " + value);
        })
        .Release();
    return root;
}

}  // namespace engine
