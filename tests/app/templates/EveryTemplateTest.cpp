// Every template of the app, loaded as the app loads it: what each of them must carry.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "app/AppComponents.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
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

// The first object of that name in the tree, depth first.
engine::GameObject* FindNamed(engine::GameObject& root, const std::string& name) {
    if (root.name() == name) return &root;
    for (int i = 0; i < root.childCount(); ++i)
        if (engine::GameObject* found = FindNamed(*root.GetChild(i), name)) return found;
    return nullptr;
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

// Every screen with a back button has the one header: the bar, the back button and the title at the
// same place and in the same alignment on each, and the bar's colour under the status bar's inset.
TEST(EveryTemplateTest, EveryScreenWithABackButtonHasTheSameHeader) {
    testsupport::TemplateStage stage("en", [](engine::ComponentRegistry& r) { app::RegisterAppComponents(r); });
    // A status bar of 40 pixels and a cut-out of 30 at the left, the screens in the safe area.
    engine::Screen::SetSafeAreaInsets({30.f, 0.f, 0.f, 40.f});
    stage.saveZone->AddComponent<engine::SafeAreaFitter>();
    struct Header {
        std::string key;
        engine::Rect bar, back, title;
        engine::TextAnchor alignment;
    };
    std::vector<Header> headers;
    for (const std::string& key : TemplateKeys()) {
        if (key.rfind("templates/screens/", 0) != 0) continue;
        auto stored = stage.loader->LoadTemplate(key);
        if (!FindNamed(*stored, "backButton")) continue;
        auto view = stage.scene.Instantiate(*stored, stage.saveZone.Get());
        view->SetActive(true);
        stage.Frames(2);
        engine::GameObject* back = FindNamed(*view, "backButton");
        engine::GameObject* bar = back->parent();
        ASSERT_EQ(bar->name(), "Header") << key << ": the back button is not in a header";
        ASSERT_TRUE(back) << key << ": the back button is not in the header";
        // The title: the header's own child with a text.
        engine::GameObject* title = nullptr;
        for (int i = 0; i < bar->childCount(); ++i)
            if (bar->GetChild(i)->GetComponent<engine::Text>()) title = bar->GetChild(i);
        ASSERT_TRUE(title) << key << ": the header has no title";
        headers.push_back({key, bar->rectTransform().WorldRect(), back->rectTransform().WorldRect(),
                           title->rectTransform().WorldRect(), title->GetComponent<engine::Text>()->alignment()});
        // The bar's colour reaches the window's top and left edges over the insets.
        engine::GameObject* fill = bar->Find("StatusBarFill");
        ASSERT_TRUE(fill) << key;
        const engine::Rect under = fill->rectTransform().WorldRect();
        EXPECT_NEAR(under.yMax(), static_cast<float>(engine::Screen::height()), 0.5f) << key;
        EXPECT_NEAR(under.x, 0.f, 0.5f) << key;
        EXPECT_NEAR(under.y, headers.back().bar.y, 0.5f) << key;
        EXPECT_NEAR(headers.back().bar.yMax(), engine::Screen::safeArea().yMax(), 0.5f) << key;
        stage.scene.Destroy(*view);
        stage.Frames(1);
    }
    engine::Screen::SetSafeAreaInsets({});
    ASSERT_GE(headers.size(), 9u);
    const auto same = [](const engine::Rect& a, const engine::Rect& b) {
        return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f && std::abs(a.width - b.width) < 0.5f &&
               std::abs(a.height - b.height) < 0.5f;
    };
    for (const Header& h : headers) {
        EXPECT_TRUE(same(h.bar, headers.front().bar)) << h.key << " and " << headers.front().key;
        EXPECT_TRUE(same(h.back, headers.front().back)) << h.key << " and " << headers.front().key;
        EXPECT_TRUE(same(h.title, headers.front().title)) << h.key << " and " << headers.front().key;
        EXPECT_EQ(h.alignment, engine::TextAnchor::MiddleCenter) << h.key;
        // The title is centred on the bar, clear of the back button.
        EXPECT_NEAR(h.title.x + h.title.width / 2.f, h.bar.x + h.bar.width / 2.f, 0.5f) << h.key;
        EXPECT_GE(h.title.x, h.back.xMax()) << h.key;
    }
}

// The install screen keeps its card and buttons together: each button shown follows the one before
// at the column's spacing, the bottom row right after the last, so a tall screen has no empty band
// between them; the whole column ends above the banner strip.
TEST(EveryTemplateTest, TheInstallScreensButtonsFollowItsCard) {
    testsupport::TemplateStage stage("ru", [](engine::ComponentRegistry& r) { app::RegisterAppComponents(r); });
    auto stored = stage.loader->LoadTemplate("templates/screens/OpenAddonScreenView");
    auto view = stage.scene.Instantiate(*stored, stage.saveZone.Get());
    view->SetActive(true);
    struct State {
        const char* name;
        std::vector<std::string> shown;  // the optional buttons shown, in the column's order
    };
    for (const State& state : {State{"copying", {}}, State{"copied", {"openAddonButton", "rateUsButton"}},
                               State{"refused", {"openAddonButton", "rateUsButton", "gameStoreButton"}}}) {
        SCOPED_TRACE(state.name);
        for (const char* name : {"openAddonButton", "rateUsButton", "gameStoreButton"})
            if (engine::GameObject* button = FindNamed(*view, name)) button->SetActive(std::find(state.shown.begin(), state.shown.end(), name) !=
                                              state.shown.end());
        stage.Frames(2);
        for (const char* name : {"ProgressCard", "BottomRow", "Header"})
            ASSERT_TRUE(FindNamed(*view, name)) << name;
        const float pixelsPerUnit = view->rectTransform().WorldRect().height / view->rectTransform().rect().height;
        std::vector<std::string> column = {"ProgressCard"};
        column.insert(column.end(), state.shown.begin(), state.shown.end());
        column.push_back("BottomRow");
        for (std::size_t i = 1; i < column.size(); ++i) {
            const engine::Rect above = FindNamed(*view, column[i - 1])->rectTransform().WorldRect();
            const engine::Rect below = FindNamed(*view, column[i])->rectTransform().WorldRect();
            EXPECT_NEAR((above.y - below.yMax()) / pixelsPerUnit, 40.f, 1.f) << column[i - 1] << " to " << column[i];
        }
        // Above the banner's strip (220 units from the bottom) and below the header.
        const engine::Rect row = FindNamed(*view, "BottomRow")->rectTransform().WorldRect();
        const engine::Rect screen = view->rectTransform().WorldRect();
        EXPECT_GE((row.y - screen.y) / pixelsPerUnit, 220.f);
        const engine::Rect card = FindNamed(*view, "ProgressCard")->rectTransform().WorldRect();
        EXPECT_LE(card.yMax(), FindNamed(*view, "Header")->rectTransform().WorldRect().y);
    }
}
