// Every template of the app, loaded as the app loads it: what each of them must carry.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/AppComponents.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "support/TemplateStage.h"
#include "ui/sound/ButtonSounds.h"

namespace fs = std::filesystem;

namespace {

// The template keys under content/templates, as scene files name them ("templates/screens/X"). The
// widget gallery is left out: it previews the widget kinds for developers and is no part of the app.
std::vector<std::string> TemplateKeys() {
    const fs::path content = fs::path(APP_SOURCE_DIR) / "content";
    std::vector<std::string> keys;
    for (const auto& entry : fs::recursive_directory_iterator(content / "templates"))
        if (entry.is_regular_file() && entry.path().extension() == ".json" &&
            entry.path().parent_path().filename() != "gallery")
            keys.push_back(fs::relative(entry.path(), content).replace_extension().generic_string());
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace

// Every button and toggle clicks: it has its audio source and a sound player with the shipped click.
TEST(EveryTemplateTest, EveryButtonAndToggleCarriesTheClickSound) {
    testsupport::TemplateStage stage("en", [](engine::ComponentRegistry& r) { app::RegisterAppComponents(r); });
    int controls = 0;
    for (const std::string& key : TemplateKeys()) {
        auto root = stage.loader->LoadTemplate(key);
        ASSERT_TRUE(root) << key;
        std::vector<engine::GameObject*> objects;
        for (const auto& button : root->GetComponentsInChildren<engine::Button>())
            objects.push_back(&button->gameObject());
        for (const auto& toggle : root->GetComponentsInChildren<engine::Toggle>())
            objects.push_back(&toggle->gameObject());
        for (engine::GameObject* object : objects) {
            ++controls;
            auto sounds = object->GetComponent<ui::ButtonSounds>();
            EXPECT_TRUE(sounds && object->GetComponent<engine::AudioSource>()) << key << ": " << object->Path();
            if (sounds) {
                EXPECT_TRUE(sounds->pressedSound && sounds->pressedSound->name() == "click.wav")
                    << key << ": " << object->Path();
            }
        }
    }
    EXPECT_GT(controls, 0);
}
