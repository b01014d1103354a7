/*
 * Gives tests a scene, a component registry and a loader that they can feed with scene text or
 * with files in a temporary folder. RegisterTestTypes ties the names used in scene files to
 * members and setters of the small types here, and LoaderFixture passes that registry to its
 * SceneLoader. Sprites come from a fake asset loader that notes the keys it served. Some
 * components also note when or in which order their values arrived, so a test can check the
 * loader's sequence.
 */
#pragma once
// Test components registered with a registry of the test's own, and a content folder of files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MainLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ReferenceRemap.h"
#include "engine/scene/Scene.h"
#include "engine/scene/serialization/ComponentRegistry.h"
#include "engine/scene/serialization/SceneLoader.h"

namespace test_scene {

struct FakeSprite {
    std::string key;
};

enum class Kind { Simple, Sliced, Filled };

struct Entry {
    std::string text;
    std::shared_ptr<FakeSprite> image;
};

class Label final : public engine::ComponentT<Label> {
public:
    const std::string& text() const { return _text; }
    void SetText(const std::string& text) { _text = text; }
    engine::Color color{};
    int size = 0;
    // Awake copies the text here, so a test can tell whether the text was set before or after the
    // object woke.
    std::string textAtAwake = "(not awake)";
    void Awake() override { textAtAwake = _text; }

private:
    engine::Value<std::string> _text{this, "text"};
};

// Lends its properties; cannot be added itself.
class Widget : public engine::Component {
public:
    float weight = 0.f;
    std::vector<std::string> order;  // the order setters ran in
};

// The three Ref members declare themselves by name through their constructors, so
// RegisterTestTypes does not list them; the plain members below them are reachable only because it
// does.
class Panel final : public engine::ComponentT<Panel, Widget> {
public:
    engine::Ref<Label> title{this, "title"};
    engine::Ref<engine::GameObject> content{this, "content"};
    engine::Ref<Label> stored{this, "stored"};
    Kind kind = Kind::Simple;
    std::shared_ptr<FakeSprite> icon;
    std::vector<Entry> entries;
    std::vector<engine::Vec2> points;
};

inline void RegisterTestTypes(engine::ComponentRegistry& registry) {
    registry.RegisterEnum<Kind>(
        {{"Simple", Kind::Simple}, {"Sliced", Kind::Sliced}, {"Filled", Kind::Filled}});
    registry.RegisterRecord<Entry>("Entry").Field("text", &Entry::text).Field("image", &Entry::image);
    registry.Register<Label>("Label")
        .Property("text", &Label::SetText)
        .Field("color", &Label::color)
        .Field("size", &Label::size);
    // Written as a setter rather than a Field so that it can note its turn in the order list.
    registry.Register<Widget>("Widget").Property<float>("weight", [](Widget& w, float v) {
        w.weight = v;
        w.order.push_back("weight");
    });
    // Inherits refers to "Widget" by its registered name and brings in "weight". That setter and
    // "kind" append to the same list, so the order of inherited and own properties can be
    // compared.
    registry.Register<Panel>("Panel")
        .Inherits("Widget")
        .Property<Kind>("kind",
                        [](Panel& p, Kind k) {
                            p.kind = k;
                            p.order.push_back("kind");
                        })
        .Field("icon", &Panel::icon)
        .Field("entries", &Panel::entries)
        .Field("points", &Panel::points);
}

// Members are destroyed in reverse order, so the loader goes before the registry and scene it was
// built with, and the scene before its loop.
struct LoaderFixture : ::testing::Test {
    engine::MainLoop loop;
    engine::Scene scene{&loop, {1000.f, 2000.f}};
    engine::ComponentRegistry registry;
    std::filesystem::path folder;
    std::unique_ptr<engine::SceneLoader> loader;
    std::vector<std::string> loadedAssets;

    LoaderFixture() {
        RegisterTestTypes(registry);
        // Process id and test name keep tests that run at the same time in separate folders.
        folder = std::filesystem::temp_directory_path() /
                 ("scene-files-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier run under the same name would otherwise add its files to
        // this test.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        loader = std::make_unique<engine::SceneLoader>(scene, std::vector<std::filesystem::path>{folder},
                                                       registry);
        loader->SetAssetLoader<FakeSprite>([this](const std::string& key) -> std::shared_ptr<FakeSprite> {
            // A key containing "missing", such as "sprites/missing.png", throws before it is
            // noted, so loadedAssets holds only keys that gave a sprite.
            if (key.find("missing") != std::string::npos)
                throw engine::FileNotFound("No asset \"" + key + "\".");
            loadedAssets.push_back(key);
            return std::make_shared<FakeSprite>(FakeSprite{key});
        });
    }
    ~LoaderFixture() override {
        // The error_code overload reports failure without a filesystem exception, which would end
        // the process if it left a destructor.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    void Write(const std::string& key, const std::string& text) {
        const auto path = folder / key;
        // Lets a key contain subfolders, as in "scenes/menu.json".
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    // The error a load of the text throws (fails the test when it loads).
    engine::SceneFileError ErrorOf(const std::string& text, const std::string& name = "broken") {
        try {
            loader->LoadLiveFromText(text, name);
        } catch (const engine::SceneFileError& e) {
            return e;
        }
        // ADD_FAILURE marks the test failed but does not return, so an empty error is handed back
        // to the caller. Exceptions of other types pass through.
        ADD_FAILURE() << "loaded: " << text;
        return engine::SceneFileError("", "", "");
    }
};

}  // namespace test_scene
