#include "app/AppScene.h"

#include <algorithm>

#include "app/AppComponents.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AudioClip.h"
#include "engine/automation/EventLog.h"
#include "engine/core/AppPaths.h"
#include "engine/core/Preferences.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/localization/PreferencesLocaleStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/serialization/SceneLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/StyleSheet.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetGallery.h"
#include "frame/navigation/ScreenStateMachine.h"
#include "persistence/DataPersistenceManager.h"
#include "persistence/PersistenceSettings.h"
#include "ui/sound/AudioSystem.h"

namespace app {

AppScene::AppScene(engine::Scene& scene) : _scene(scene) {
    auto& registry = engine::ComponentRegistry::Global();
    RegisterAppComponents(registry);

    const auto package = engine::AppPaths::PackageFolder();
    _assets = std::make_shared<engine::AssetCatalogue>(std::vector<std::filesystem::path>{package});
    _loader =
        std::make_unique<engine::SceneLoader>(scene, std::vector<std::filesystem::path>{package}, registry);
    const auto screen = scene.ScreenSize();
    const float density = std::min(screen.x / 1080.f, screen.y / 1920.f);
    auto style = engine::StyleSheet::Load(_assets, "style/style.json", density);
    auto assets = _assets;
    // Templates may name the sheet's own sprites ("style:panel/card", 9-sliced at the screen's density).
    _loader->SetAssetLoader<engine::Sprite>([style](const std::string& key) { return style->SpriteOrAsset(key); });
    _loader->SetAssetLoader<engine::AudioClip>(
        [assets](const std::string& key) { return assets->LoadClip(key); });
    _loader->LoadStyleSheet("style/style.json");
    engine::Text::SetDefaultFont(style->font());
    // The interface language: the stored choice, else the system's, else English.
    engine::LocalizationOptions localization;
    localization.contentRoots = {package};
    localization.store = std::make_shared<engine::PreferencesLocaleStore>(engine::Preferences::Shared());
    localization.assets = _assets;
    _localization = engine::LocalizationSettings::Create(std::move(localization));
    engine::LocalizationSettings::SetCurrent(_localization);

    _container = std::make_unique<engine::Container>();
}

// Defined here because the header only forward-declares SceneLoader, and unique_ptr needs the
// complete type to delete it.
AppScene::~AppScene() = default;

void AppScene::Load() {
    _loader->LoadLive("scenes/Main", nullptr, [this](engine::GameObject& root) {
        // The managers get their settings before the container starts to inject the scene's
        // objects.
        const auto settings = persistence::PersistenceSettings::Load(engine::AppPaths::PackageFolder() /
                                                                     "settings/DataPersistenceSettings.json");
        for (auto& manager : root.GetComponentsInChildren<persistence::DataPersistenceManager>())
            manager->ApplySettings(settings);
        // The order matters: the installers add the bindings, Build completes the container, and
        // only then are the scene's objects given their dependencies.
        _container->InstallFrom(root);
        _container->Build();
        _container->InjectGameObject(root);
        // Screen changes go to the automation event log.
        auto machine = _container->ResolveHandle<frame::ScreenStateMachine>();
        // For the machine's life.
        machine->OnScreenEnter()
            .Subscribe([](frame::ScreenViewModelMap screen) {
                engine::EventLog::Write("screen_enter", {{"screen", frame::ToString(screen)}});
            })
            .Release();
        // Neither of the two handlers captures anything, so they do not depend on this AppScene
        // staying alive.
        machine->OnScreenExit()
            .Subscribe([](frame::ScreenViewModelMap screen) {
                engine::EventLog::Write("screen_exit", {{"screen", frame::ToString(screen)}});
            })
            .Release();
    });
}

engine::Handle<engine::GameObject> AppScene::LoadPreview(const std::string& key) {
    // The widget gallery draws its panels with the style sheet's own sprites, so it has a loader of its own.
    if (key == "gallery")
        return engine::WidgetGallery::BuildFromContent(_scene, _assets);
    // Every button's sound player takes the app's audio system: a preview has one of its own, silent as a
    // new one is, on an object that outlives the preview canvases.
    if (!_container->HasBinding<ui::AudioSystem>()) {
        auto systems = _scene.CreateGameObject("PreviewSystems");
        _container->Bind<ui::AudioSystem>().FromInstance(systems->AddComponent<ui::AudioSystem>());
        _container->Build();
    }
    auto canvas = _scene.CreateGameObject("PreviewCanvas");
    canvas->rectTransform().StretchToParent();
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    auto preview = _loader->LoadLive(
        key, canvas.Get(), [this](engine::GameObject& root) { _container->InjectGameObject(root); });
    return preview;
}

}  // namespace app
