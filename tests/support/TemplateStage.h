/*
 * Extends the plain screen stage so that tests can load real content files, measure them and draw
 * them. The constructor works in a fixed order: component types are registered first, then the
 * loaders for assets and styles are connected, localization is driven to readiness on the loop,
 * and at the end the canvas is scaled and the UI system attached. A test then creates objects
 * through `loader`, steps the inherited loop and checks or pictures the result. The default font
 * and the current localization settings are shared by the whole process, so a second stage alive
 * at the same time would replace those of the first.
 */
#pragma once
// The screen stage with the app's templates from content/ loaded as the app does (every scene-file
// type registered, the style sheet, sprites, the string tables in a chosen language); its root
// canvas is scaled from 1080 × 1920. It renders them and checks that their texts fit their boxes.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AudioClip.h"
#include "engine/core/MainLoop.h"
#include "engine/di/Container.h"
#include "engine/localization/LocalizationRegistration.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/serialization/SceneLoader.h"
#include "engine/tasks/RunUntilComplete.h"
#include "engine/tween/TweenRegistration.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/StyleSheet.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "frame/FrameComponents.h"
#include "frame/ui/RootCanvas.h"
#include "ui/layout/UiKitComponents.h"
#include "support/ScreenStage.h"
#include "ui/popups/PopupComponents.h"
#include "ui/sound/SoundComponents.h"

namespace testsupport {

class TemplateStage : public ScreenStage {
public:
    using Registration = std::function<void(engine::ComponentRegistry&)>;

    // `more` lets a test add component types of its own. It runs after the app's registrations and
    // before the scene loader receives the registry; an empty function is skipped.
    explicit TemplateStage(const std::string& localeCode, const Registration& more = {})
        : _renderer(540, 960), _ui(scene, _renderer) {
        engine::RegisterUiComponents(registry);
        ui::RegisterUiKitComponents(registry);
        engine::RegisterTweenTypes(registry);
        engine::RegisterLocalizationTypes(registry);
        frame::RegisterFrameComponents(registry);
        ui::RegisterPopupComponents(registry);
        ui::RegisterSoundComponents(registry);
        if (more) more(registry);

        const std::filesystem::path content = std::filesystem::path(APP_SOURCE_DIR) / "content";
        const std::filesystem::path package = std::filesystem::path(APP_BINARY_DIR) / "package";
        // Assets are looked up under both roots, while the scene loader below is given the content
        // folder alone.
        assets =
            std::make_shared<engine::AssetCatalogue>(std::vector<std::filesystem::path>{content, package});
        loader = std::make_unique<engine::SceneLoader>(scene, std::vector<std::filesystem::path>{content},
                                                       registry);
        auto style = engine::StyleSheet::Load(assets, "style/style.json", 0.5f);
        // The closure holds its own copy of the style pointer, because the local one ends with the
        // constructor while the loader goes on asking for sprites.
        loader->SetAssetLoader<engine::Sprite>(
            [style](const std::string& key) { return style->SpriteOrAsset(key); });
        loader->SetAssetLoader<engine::AudioClip>(
            [a = assets](const std::string& key) { return a->LoadClip(key); });
        loader->LoadStyleSheet("style/style.json");
        engine::Text::SetDefaultFont(style->font());

        engine::LocalizationOptions options;
        options.contentRoots = {content};
        // Reports the chosen language as the system's, so the result does not depend on the
        // machine the test runs on.
        options.systemLanguage = [localeCode] { return std::optional<std::string>(localeCode); };
        localization = engine::LocalizationSettings::Create(std::move(options));
        engine::LocalizationSettings::SetCurrent(localization);  // kept weakly: we hold it
        // Initialization needs the loop to run, so it is stepped here until the settings are ready
        // and no test starts without them.
        engine::RunUntil(loop, [&] { return localization->IsInitialized(); });

        canvas->AddComponent<engine::Canvas>();
        auto scaler = canvas->AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        // At the stage's default size 540 / 1080 and 960 / 1920 are both 0.5, so the canvas is
        // shown at exactly half scale.
        scaler->SetReferenceResolution({1080.f, 1920.f});
        scaler->SetMatchWidthOrHeight(0.f);
        rootCanvas->canvasScaler = scaler;
        _ui.SetBackground(engine::Color::White());
        _ui.Attach(loop);
    }
    // Clears the process-wide settings while `localization` is still held, so nothing of this
    // stage carries over into the next test.
    ~TemplateStage() { engine::LocalizationSettings::SetCurrent(nullptr); }

    // Lays out and writes a picture of the screen to the build folder (for a person to look at).
    void Snapshot(const std::string& name) {
        const auto folder = std::filesystem::path(APP_BINARY_DIR) / "template-previews";
        std::filesystem::create_directories(folder);
        _ui.RenderFrame();
        _ui.SaveScreenshot(folder / (name + ".png"));
    }

    // Every label with text under the object fits its box, in the language shown.
    void ExpectTextsFit(const engine::GameObject& root) {
        // The boxes are read from the layout, so it has to be current before the first label is
        // measured.
        _ui.UpdateLayout();
        for (const auto& text : root.GetComponentsInChildren<engine::Text>(false)) {
            // A best-fit label adapts its font size to the box, so its preferred size says nothing
            // about overflow.
            if (text->text().empty() || text->resizeTextForBestFit()) continue;
            const engine::Rect box = text->rectTransform().rect();
            // A wrapping label is measured at the width of its box, so excess text shows as
            // height. Any other label is measured with 0 instead, and excess text shows as width.
            const engine::Vec2 needed = text->GetPreferredValues(
                text->text(),
                text->horizontalOverflow() == engine::Text::HorizontalWrapMode::Wrap ? box.width : 0.f);
            // One unit of slack absorbs rounding: a box 40 high accepts a need of 41 but not 41.5.
            // Expectations rather than assertions let one run list each label that does not fit.
            EXPECT_LE(needed.y, box.height + 1.f)
                << text->gameObject().Path() << ": \"" << text->text() << "\"";
            EXPECT_LE(needed.x, box.width + 1.f)
                << text->gameObject().Path() << ": \"" << text->text() << "\"";
        }
    }

    engine::ComponentRegistry registry;
    std::shared_ptr<engine::LocalizationSettings> localization;
    std::shared_ptr<engine::AssetCatalogue> assets;
    std::unique_ptr<engine::SceneLoader> loader;

private:
    engine::Renderer _renderer;
    // Built from the renderer, so it is declared after it and destroyed before it.
    engine::UiSystem _ui;
};

}  // namespace testsupport
