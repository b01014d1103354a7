/*
 * Loads a widget tree from JSON template text through the scene loader and checks that properties,
 * enums, nested children and object references arrive in the live components. The same template is
 * loaded twice: first with an unknown property, which must be refused with a useful message, then
 * with that property cut out. The loaded tree hangs under the fixture's canvas and is inspected by
 * child path.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/scene/serialization/ComponentRegistry.h"
#include "engine/scene/serialization/SceneFileError.h"
#include "engine/scene/serialization/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/StyleSheet.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

using testing::UiFixture;

// The registry is declared before the loader because members are constructed in declaration order
// and the loader is given the registry.
class UiComponentsTest : public UiFixture {
protected:
    UiComponentsTest() {
        RegisterUiComponents(registry);
        // Every sprite path yields a generated sprite, so the template can name an image without a
        // file on disk.
        loader.SetAssetLoader<Sprite>(
            [](const std::string&) { return StyleSheet::MakeRoundedSprite(8, 0.f, 100.f); });
    }
    ComponentRegistry registry;
    SceneLoader loader{scene, {}, registry};
};

TEST_F(UiComponentsTest, TemplatesDescribeWidgetsWithReferences) {
    const std::string text = R"({
      "name": "List",
      "rect": {"anchor": "stretch"},
      "components": [
        {"type": "Image", "color": [0.1, 0.2, 0.3, 1], "sprite": "sprites/panel.svg", "type_": null},
        {"type": "ScrollRect", "content": {"ref": "Content"}, "horizontal": false, "movementType": "Clamped"}
      ],
      "children": [
        {"name": "Content", "components": [
          {"type": "VerticalLayoutGroup", "spacing": 12, "padding": {"left": 4, "right": 4, "top": 8, "bottom": 8},
           "childAlignment": "UpperCenter"}],
         "children": [
           {"name": "Ok", "components": [{"type": "Image"}, {"type": "Button", "interactable": false}]},
           {"name": "Label", "components": [{"type": "Text", "text": "Привет", "fontSize": 30, "alignment": "MiddleCenter"}]}
         ]}
      ]
    })";
    Handle<GameObject> list;
    try {
        list = loader.LoadLiveFromText(text, "templates/list", canvas.Get());
    } catch (const SceneFileError& e) {
        // "type_" is not a property: the loader names the file, the path and the reason.
        EXPECT_NE(std::string(e.what()).find("templates/list"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("type_"), std::string::npos) << e.what();
    }
    // The throw skips the assignment, so the handle stays empty. This also fails the test if the
    // bad template loads without any exception.
    EXPECT_FALSE(list);
    std::string fixed = text;
    // The pattern includes the leading comma, so the remaining text is still valid JSON and
    // differs only in the bad property.
    fixed.erase(fixed.find(R"(, "type_": null)"), std::string(R"(, "type_": null)").size());
    list = loader.LoadLiveFromText(fixed, "templates/list", canvas.Get());
    ASSERT_TRUE(list);
    auto scroll = list->GetComponent<ScrollRect>();
    ASSERT_TRUE(scroll);
    EXPECT_FALSE(scroll->horizontal());
    EXPECT_EQ(scroll->movementType(), ScrollRect::MovementType::Clamped);
    // The reference sits in the parent's components, ahead of the children in the text, so it can
    // only be resolved once the whole tree exists. Addresses are compared to prove it is the same
    // object.
    EXPECT_EQ(&scroll->content()->gameObject(), list->Find("Content"));
    auto group = list->Find("Content")->GetComponent<VerticalLayoutGroup>();
    EXPECT_EQ(group->spacing(), 12.f);
    EXPECT_EQ(group->padding().top, 8.f);
    EXPECT_EQ(group->childAlignment(), TextAnchor::UpperCenter);
    EXPECT_FALSE(list->Find("Content/Ok")->GetComponent<Button>()->interactable());
    auto label = list->Find("Content/Label")->GetComponent<Text>();
    EXPECT_EQ(label->text(), "Привет");
    EXPECT_EQ(label->fontSize(), 30);
    // Proves that the path went through the sprite loader registered in the fixture, since only
    // that supplies a sprite here.
    EXPECT_TRUE(list->GetComponent<Image>()->sprite());
}

}  // namespace
}  // namespace engine
