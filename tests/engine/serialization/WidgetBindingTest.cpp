/*
 * Loads a small view from JSON and checks how BindWidget resolves a bare name or a path to an
 * object that has the requested type. The view is written to a file first and then loaded as a
 * template, so the lookups run on real loader output. A lookup that finds nothing gives an empty
 * result when the need is Optional; otherwise it throws MissingWidget, which carries the template
 * key and the field.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/scene/serialization/WidgetBinding.h"

using namespace engine;
using namespace test_scene;

namespace {
// Two objects share the name shareButton: the first has no components, the second has a Label.
// Buttons is inactive, so binding something below it shows that inactive objects are searched too.
const char* kView = R"({
    "name": "MainMenu",
    "children": [
        {"name": "Buttons", "active": false, "children": [
            {"name": "continueButton", "components": [{"type": "Label", "text": "go"}]},
            {"name": "shareButton"}]},
        {"name": "Footer", "children": [{"name": "shareButton", "components": [{"type": "Label", "text": "footer"}]}]}
    ]
})";
}

TEST_F(LoaderFixture, ViewsBindWidgetsByNameOrPathEvenWhenInactive) {
    Write("views/main_menu.json", kView);
    auto view = loader->LoadTemplate("views/main_menu");
    auto go = BindWidget<Label>(*view, "continueButton");
    ASSERT_TRUE(go);
    EXPECT_EQ(go->text(), "go");
    // The first object of the name that has the type, in hierarchy order.
    EXPECT_EQ(BindWidget<Label>(*view, "shareButton")->text(), "footer");
    EXPECT_EQ(BindWidget<Label>(*view, "Footer/shareButton")->text(), "footer");
    // Asking for GameObject needs no component, so this path reaches the shareButton that the
    // Label lookup by bare name had to pass over.
    EXPECT_EQ(BindWidget<GameObject>(*view, "Buttons/shareButton").Get(), view->Find("Buttons/shareButton"));
    EXPECT_FALSE(BindWidget<Label>(*view, "rateButton", WidgetNeed::Optional));
    EXPECT_FALSE(BindWidget<Label>(*view, "ttons/shareButton", WidgetNeed::Optional));  // whole names only
}

TEST_F(LoaderFixture, AMissingRequiredWidgetNamesTheTemplateAndTheField) {
    Write("views/main_menu.json", kView);
    auto view = loader->LoadTemplate("views/main_menu");
    try {
        BindWidget<Label>(*view, "rateButton");
        FAIL() << "bound a missing widget";
    } catch (const MissingWidget& e) {
        EXPECT_EQ(e.templateKey(), "views/main_menu");
        EXPECT_EQ(e.field(), "rateButton");
        EXPECT_STREQ(e.what(), "The template \"views/main_menu\" has no widget \"rateButton\" (Label).");
    }
    try {
        // The object exists but has no Panel, so the message differs from the one for a missing
        // name. The lookup runs on an instance, and the error still names the template it was made
        // from.
        BindWidget<Panel>(*scene.Instantiate(*view), "continueButton");
        FAIL() << "bound a widget of another type";
    } catch (const MissingWidget& e) {
        EXPECT_STREQ(e.what(),
                     "The template \"views/main_menu\" has \"continueButton\", but it is no Panel.");
    }
}
