#pragma once
// Builds the running app: registers the scene components, loads the scene file from the package,
// runs the installers and builds the container before anything in the scene wakes.

#include <memory>
#include <string>

#include "engine/di/Container.h"
#include "engine/scene/Handle.h"

namespace engine {
class AssetCatalogue;
class LocalizationSettings;
class GameObject;
class Scene;
class SceneLoader;
}  // namespace engine

namespace app {

class AppScene {
public:
    explicit AppScene(engine::Scene& scene);
    ~AppScene();

    // Loads "scenes/Main" from the package; throws with the file and the reason when it is malformed.
    void Load();
    // Loads one template alone under a fresh canvas (the --preview mode).
    engine::Handle<engine::GameObject> LoadPreview(const std::string& key);

    engine::Container& container() { return *_container; }
    engine::SceneLoader& loader() { return *_loader; }

private:
    engine::Scene& _scene;
    std::shared_ptr<engine::AssetCatalogue> _assets;
    std::shared_ptr<engine::LocalizationSettings> _localization;  // the package keeps only a weak reference
    std::unique_ptr<engine::SceneLoader> _loader;
    std::unique_ptr<engine::Container> _container;
};

}  // namespace app
