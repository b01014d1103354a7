/*
 * Checks how JSON scene text becomes a tree of objects, and that broken text is reported with its
 * file, place and reason. Tests write files and load them by key, or pass text together with a
 * name that stands for the key. Live loads return objects that have woken with their values set,
 * while LoadTemplate returns a stored, inactive tree meant for Instantiate. The last tests cover
 * how component types get into a registry, both one of the test's own and the global one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SceneFixture.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/serialization/TemplateSource.h"

using namespace engine;
using namespace test_scene;

TEST_F(LoaderFixture, BuildsTheTreeWithRectsComponentsAndValues) {
    Write("templates/card.json", R"({
        "name": "Card",
        "rect": {"anchor": "top-stretch", "sizeDelta": [-40, 300], "pivot": [0.5, 1], "anchoredPosition": [0, -20]},
        "components": [{"type": "CanvasGroup", "alpha": 0.5, "interactable": false}],
        "children": [
            {"name": "Title", "rect": {"anchor": "stretch", "localScale": 2, "localRotation": 90},
             "components": [{"type": "Label", "text": "Привет", "color": "#FF800080", "size": 40}]},
            {"name": "Hidden", "active": false},
            {"// note": "comments are skipped", "name": "Last"}
        ]
    })");
    // The key leaves out ".json"; the loader finds the file written above as
    // "templates/card.json".
    auto card = loader->LoadLive("templates/card", nullptr);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->name(), "Card");
    EXPECT_TRUE(card->activeInHierarchy());
    const RectTransform& rect = card->rectTransform();
    // "top-stretch" sets both anchors: the full width, from x 0 to 1, at the top edge, y 1. A
    // sizeDelta of -40 across then means 40 narrower than the parent.
    EXPECT_EQ(rect.anchorMin(), (Vec2{0.f, 1.f}));
    EXPECT_EQ(rect.anchorMax(), (Vec2{1.f, 1.f}));
    EXPECT_EQ(rect.sizeDelta(), (Vec2{-40.f, 300.f}));
    EXPECT_EQ(rect.pivot(), (Vec2{0.5f, 1.f}));
    EXPECT_EQ(rect.anchoredPosition(), (Vec2{0.f, -20.f}));
    auto group = card->GetComponent<CanvasGroup>();
    ASSERT_TRUE(group);
    EXPECT_EQ(group->alpha(), 0.5f);
    EXPECT_FALSE(group->interactable());

    ASSERT_EQ(card->childCount(), 3);
    EXPECT_EQ(card->GetChild(0)->name(), "Title");
    // The "// note" key on this child is let through, whereas an unknown key such as "nmae" is an
    // error.
    EXPECT_EQ(card->GetChild(2)->name(), "Last");
    EXPECT_FALSE(card->GetChild(1)->activeSelf());
    const GameObject& title = *card->GetChild(0);
    EXPECT_EQ(title.rectTransform().sizeDelta(), (Vec2{0.f, 0.f}));  // the stretch preset fills the parent
    // The single number 2 in the file is spread over all three axes.
    EXPECT_EQ(title.rectTransform().localScale(), (Vec3{2.f, 2.f, 2.f}));
    EXPECT_EQ(title.rectTransform().localRotation(), 90.f);
    auto label = title.GetComponent<Label>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "Привет");
    // Eight digits are read as red, green, blue, alpha: FF is 255, 80 is 128, 00 is 0 and the last
    // 80 is an alpha of 128.
    EXPECT_EQ(label->color, Color::FromRgba8(255, 128, 0, 128));
    EXPECT_EQ(label->size, 40);
    EXPECT_EQ(label->textAtAwake, "Привет");  // woke only after its values were set
    EXPECT_EQ(card->GetComponent<TemplateSource>()->key(), "templates/card");
}

TEST_F(LoaderFixture, TheActivationHookSeesTheWholeTreeBeforeAnythingWakes) {
    std::string seen;
    auto root = loader->LoadLiveFromText(
        R"({"name": "Root", "children": [{"components": [{"type": "Label", "text": "x"}]}]})", "hook",
        nullptr, [&](GameObject& built) {
            // A count of 1 shows that the child is already attached, and the marker text shows
            // that its label has not woken. The hook can therefore still change objects before
            // their Awake runs.
            seen = built.GetChild(0)->GetComponent<Label>()->textAtAwake + "/" +
                   std::to_string(built.childCount());
        });
    EXPECT_EQ(seen, "(not awake)/1");
    EXPECT_EQ(root->GetChild(0)->GetComponent<Label>()->textAtAwake, "x");
}

TEST_F(LoaderFixture, ReferencesPointForwardByPathAndById) {
    auto root = loader->LoadLiveFromText(R"({
        "name": "Screen",
        "components": [{"type": "Panel", "title": {"ref": "#heading"}, "content": {"ref": "Scroll/Viewport/Content"}}],
        "children": [
            {"name": "Header", "children": [{"name": "Text", "id": "heading", "components": [{"type": "Label"}]}]},
            {"name": "Scroll", "children": [{"name": "Viewport", "children": [{"name": "Content"}]}]}
        ]
    })",
                                         "screen");
    // The panel sits on the root, ahead of the objects it names, so references can be resolved
    // only once the whole tree exists. "#heading" finds an object by its id, the other form by a
    // path of names. A Label handle receives the component on the object found, a GameObject
    // handle the object itself.
    auto panel = root->GetComponent<Panel>();
    EXPECT_EQ(panel->title.Get(), root->Find("Header/Text")->GetComponent<Label>().Get());
    EXPECT_EQ(panel->content.Get(), root->Find("Scroll/Viewport/Content"));
}

TEST_F(LoaderFixture, StoredTemplatesLoadOnceAndCopiesPointIntoThemselves) {
    Write("cards/label.json", R"({"components": [{"type": "Label", "text": "stored"}]})");
    Write("views/list.json", R"({
        "components": [{"type": "Panel", "stored": {"template": "cards/label"}, "title": {"ref": "Title"}}],
        "children": [{"name": "Title", "components": [{"type": "Label"}]}]
    })");
    auto list = loader->LoadTemplate("views/list");
    EXPECT_FALSE(list->activeInHierarchy());
    // With or without the extension, the key leads to the same stored object.
    EXPECT_EQ(loader->LoadTemplate("views/list.json").Get(), list.Get());  // loaded once
    auto stored = loader->LoadTemplate("cards/label");
    // A template reference held in a Label handle gives the Label on the stored root. It is the
    // very one LoadTemplate returns, not a copy.
    EXPECT_EQ(list->GetComponent<Panel>()->stored.Get(), stored->GetComponent<Label>().Get());
    EXPECT_FALSE(stored->activeInHierarchy());
    EXPECT_EQ(stored->name(), "label");  // a file's root is named after the file by default

    // Panel passes title to the remap, so the copy points to its own Title. The copy is also
    // active, although the stored tree it came from is not.
    auto copy = scene.Instantiate(*list);
    auto panel = copy->GetComponent<Panel>();
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(panel->title.Get(), copy->Find("Title")->GetComponent<Label>().Get());
    EXPECT_EQ(panel->stored.Get(), stored->GetComponent<Label>().Get());  // outside the copy: unchanged
    EXPECT_EQ(copy->GetComponent<TemplateSource>()->key(), "views/list");
}

// Each file needs the other's Label while being loaded itself, so the loader must cope with a
// template that is not finished yet. That works for references; files that nest each other as
// children are refused in a later test.
TEST_F(LoaderFixture, TemplatesMayReferToEachOther) {
    Write("a.json", R"({"components": [{"type": "Panel", "stored": {"template": "b"}}, {"type": "Label"}]})");
    Write("b.json", R"({"components": [{"type": "Panel", "stored": {"template": "a"}}, {"type": "Label"}]})");
    auto a = loader->LoadTemplate("a");
    auto b = loader->LoadTemplate("b");
    EXPECT_EQ(a->GetComponent<Panel>()->stored.Get(), b->GetComponent<Label>().Get());
    EXPECT_EQ(b->GetComponent<Panel>()->stored.Get(), a->GetComponent<Label>().Get());
}

TEST_F(LoaderFixture, TemplateInstancesTakeNameRectComponentsChildrenAndOverrides) {
    Write("widgets/button.json", R"({
        "name": "Button", "rect": {"sizeDelta": [200, 80]},
        "components": [{"type": "Label", "text": "button"}],
        "children": [{"name": "Label", "components": [{"type": "Label", "text": "default", "size": 10}]}]
    })");
    auto root = loader->LoadLiveFromText(R"({
        "name": "Dialog",
        "children": [{
            "template": "widgets/button", "name": "Ok", "rect": {"anchoredPosition": [5, 6]},
            "overrides": {"Label": {"Label": {"text": "OK"}}, ".": {"Label": {"size": 3}}},
            "components": [{"type": "CanvasGroup", "alpha": 0.25}],
            "children": [{"name": "Extra"}]
        }]
    })",
                                         "dialog");
    // Outer keys under "overrides" are paths inside the instance, with "." for its root; below
    // them come the component type and its properties. Just the named values change: the child's
    // text becomes "OK" while its size stays 10, and the root's size becomes 3 while its text
    // stays "button". The node's rect works likewise, setting the position and keeping the
    // template's 200 by 80.
    GameObject* ok = root->Find("Ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->rectTransform().sizeDelta(), (Vec2{200.f, 80.f}));
    EXPECT_EQ(ok->rectTransform().anchoredPosition(), (Vec2{5.f, 6.f}));
    EXPECT_EQ(ok->Find("Label")->GetComponent<Label>()->text(), "OK");
    EXPECT_EQ(ok->Find("Label")->GetComponent<Label>()->size, 10);
    EXPECT_EQ(ok->GetComponent<Label>()->size, 3);
    EXPECT_EQ(ok->GetComponent<Label>()->text(), "button");
    EXPECT_EQ(ok->GetComponent<CanvasGroup>()->alpha(), 0.25f);
    EXPECT_NE(ok->Find("Extra"), nullptr);
    // An object without a file of its own answers with the template it came in, even though that
    // template was placed inside "dialog".
    EXPECT_EQ(TemplateSource::KeyOf(*ok->Find("Label")), "widgets/button");
    EXPECT_EQ(TemplateSource::KeyOf(*root), "dialog");
}

TEST_F(LoaderFixture, RecordsEnumsListsAssetsAndInheritedPropertiesAreRead) {
    auto root = loader->LoadLiveFromText(R"({
        "components": [{"type": "Panel", "kind": "Sliced", "weight": 2.5, "icon": "sprites/icon.svg",
                        "points": [[1, 2], {"x": 3, "y": 4}],
                        "entries": [{"text": "first", "image": "sprites/a.png"}, {"text": "second", "image": null}]}]
    })",
                                         "records");
    auto panel = root->GetComponent<Panel>();
    EXPECT_EQ(panel->kind, Kind::Sliced);
    EXPECT_EQ(panel->weight, 2.5f);
    // The text has kind before weight, so the order comes from the registration and not from the
    // file.
    EXPECT_EQ(panel->order, (std::vector<std::string>{"weight", "kind"}));  // base properties first
    ASSERT_TRUE(panel->icon);
    EXPECT_EQ(panel->icon->key, "sprites/icon.svg");
    // A vector may be written as a list or as an object with x and y.
    EXPECT_EQ(panel->points, (std::vector<Vec2>{{1.f, 2.f}, {3.f, 4.f}}));
    ASSERT_EQ(panel->entries.size(), 2u);
    EXPECT_EQ(panel->entries[0].text, "first");
    EXPECT_EQ(panel->entries[0].image->key, "sprites/a.png");
    // An asset written as null is left empty, which is not an error; a key that cannot be loaded
    // is.
    EXPECT_FALSE(panel->entries[1].image);
}

TEST_F(LoaderFixture, StyleValuesStandInForPropertyValues) {
    // Style names are dotted paths into this sheet, and a value may itself be a style: "alias"
    // leads to "colors.primary" and so to #102030.
    loader->SetStyleSheet(nlohmann::json::parse(R"({"colors": {"primary": "#102030"}, "sizes": {"body": 32},
                                                    "gap": 12, "alias": {"style": "colors.primary"}})"));
    auto root = loader->LoadLiveFromText(R"({
        "rect": {"sizeDelta": [{"style": "gap"}, 100]},
        "components": [{"type": "Label", "color": {"style": "alias"}, "size": {"style": "sizes.body"}}]
    })",
                                         "styled");
    EXPECT_EQ(root->GetComponent<Label>()->color, Color::FromRgba8(0x10, 0x20, 0x30));
    EXPECT_EQ(root->GetComponent<Label>()->size, 32);
    // A style may also stand for one element of a vector: "gap" gives the 12, and the 100 is taken
    // as written.
    EXPECT_EQ(root->rectTransform().sizeDelta(), (Vec2{12.f, 100.f}));
}

TEST_F(LoaderFixture, MalformedFilesNameTheFileThePathAndTheReason) {
    // The file and path must match exactly, while the reason need only contain the given fragment.
    struct Case {
        const char* text;
        const char* path;
        const char* reason;
    };
    // Text that does not parse has no JSON path, so the first row expects a line and column
    // instead: the stray brace is the 16th character of the second line. An empty path means the
    // root value itself. A wrong key is part of its path, but a missing one is reported at the
    // object that lacks it, as with "/components/0" for the absent type.
    const std::vector<Case> cases = {
        {"{\"name\": \"x\",\n  \"children\": [}", "line 2, column 16", "syntax error"},
        {R"([1, 2])", "", "an object is written as a JSON object"},
        {R"({"nmae": "x"})", "/nmae", "unknown key \"nmae\""},
        {R"({"components": [{"type": "Lable"}]})", "/components/0/type", "unknown component type \"Lable\""},
        {R"({"components": [{"type": "Widget"}]})", "/components/0/type", "cannot be added"},
        {R"({"components": [{"text": "x"}]})", "/components/0", "no \"type\""},
        {R"({"children": [{}, {"components": [{"type": "Label", "colour": "#fff"}]}]})",
         "/children/1/components/0/colour", "Label has no property \"colour\""},
        {R"({"components": [{"type": "Label", "color": "#12345"}]})", "/components/0/color",
         "expected a colour"},
        {R"({"components": [{"type": "Label", "size": 1.5}]})", "/components/0/size", "whole number"},
        {R"({"components": [{"type": "Label", "text": 5}]})", "/components/0/text",
         "expected a string, found a number"},
        {R"({"rect": {"sizeDelta": [1]}})", "/rect/sizeDelta", "expected a vector"},
        {R"({"rect": {"anchor": "middle"}})", "/rect/anchor", "unknown anchor preset \"middle\""},
        {R"({"components": [{"type": "Panel", "title": {"ref": "Nope"}}]})", "/components/0/title",
         "no object \"Nope\""},
        {R"({"components": [{"type": "Panel", "title": {"ref": "."}}]})", "/components/0/title",
         "has no Label"},
        {R"({"components": [{"type": "Panel", "content": {"ref": "#gone"}}]})", "/components/0/content",
         "no object with the id \"gone\""},
        {R"({"children": [{"id": "a"}, {"id": "a"}]})", "/children/1/id", "used twice"},
        {R"({"components": [{"type": "Panel", "kind": "Tiled"}]})", "/components/0/kind",
         "unknown value \"Tiled\" of Kind (known: Simple, Sliced, Filled)"},
        {R"({"components": [{"type": "Panel", "entries": [{"text": "a"}, {"txt": "b"}]}]})",
         "/components/0/entries/1/txt", "Entry has no field \"txt\""},
        {R"({"components": [{"type": "Panel", "icon": "sprites/missing.png"}]})", "/components/0/icon",
         "cannot load the asset \"sprites/missing.png\": No asset"},
        {R"({"components": [{"type": "Label", "color": {"style": "nothing"}}]})", "/components/0/color",
         "no style value \"nothing\""},
        {R"({"children": [{"template": "widgets/none"}]})", "/children/0/template", "No scene file"},
        {R"({"overrides": {}})", "/overrides", "belongs to a node made from a template"},
    };
    for (const auto& c : cases) {
        // Uses the default name "broken", which the error reports with the extension added. The
        // text is printed with each check, because otherwise a failure in the loop would not tell
        // which row it came from.
        const SceneFileError error = ErrorOf(c.text);
        EXPECT_EQ(error.file(), "broken.json") << c.text;
        EXPECT_EQ(error.jsonPath(), c.path) << c.text << "\n" << error.what();
        EXPECT_NE(error.reason().find(c.reason), std::string::npos) << c.text << "\n" << error.what();
        EXPECT_NE(std::string(error.what()).find("broken.json: "), std::string::npos);
    }
}

TEST_F(LoaderFixture, AnErrorInsideAnIncludedFileNamesThatFileAndWhereItWasIncluded) {
    Write("widgets/bad.json", R"({"children": [{"components": [{"type": "Label", "size": "big"}]}]})");
    const SceneFileError error = ErrorOf(R"({"children": [{}, {"template": "widgets/bad"}]})", "views/main");
    // File and path describe the place inside the included file, counted from its own root. The
    // place in the outer file is kept apart in includedFrom, where index 1 is due to the empty
    // first child.
    EXPECT_EQ(error.file(), "widgets/bad.json");
    EXPECT_EQ(error.jsonPath(), "/children/0/components/0/size");
    EXPECT_EQ(error.includedFrom(), "views/main.json at /children/1/template");

    // Each file holds the other as a child, so building them would never end. The loader has to
    // notice the cycle and report it.
    Write("loop/a.json", R"({"children": [{"template": "loop/b"}]})");
    Write("loop/b.json", R"({"children": [{"template": "loop/a"}]})");
    const SceneFileError cycle = ErrorOf(R"({"template": "loop/a"})", "start");
    EXPECT_NE(cycle.reason().find("contains itself"), std::string::npos) << cycle.what();
}

TEST_F(LoaderFixture, AFailedLoadLeavesNothingBehind) {
    // The first child is valid and the second is not, so the load fails when part of the tree may
    // already exist.
    Write("bad.json", R"({"children": [{"name": "A"}, {"components": [{"type": "Label", "size": "x"}]}]})");
    auto parent = scene.CreateGameObject("parent");
    EXPECT_THROW(loader->LoadLive("bad", parent.Get()), SceneFileError);
    EXPECT_THROW(loader->LoadTemplate("bad"), SceneFileError);
    // A missing file asked for directly gives FileNotFound. When a scene file names a missing
    // template, the error is a SceneFileError that points to the place.
    EXPECT_THROW(loader->LoadTemplate("absent"), FileNotFound);
    loop.Step(0.01);  // destruction is deferred to the end of the frame
    EXPECT_EQ(parent->childCount(), 0);
    // The one root left is "parent"; neither the live load nor the template may leave another.
    EXPECT_EQ(scene.Roots().size(), 1u);
}

TEST(ComponentRegistry, NamesAreUniquePerTypeAndBasesMustExist) {
    ComponentRegistry registry;
    registry.Register<Label>("Label");
    // Registering the same type under its own name again is allowed and can add properties. A
    // different type under a taken name is refused, as the next line checks.
    EXPECT_NO_THROW(registry.Register<Label>("Label").Property("text", &Label::SetText));
    EXPECT_THROW(registry.Register<Panel>("Label"), ArgumentError);
    EXPECT_EQ(registry.NameOf(std::type_index(typeid(Label))), "Label");
    // Neither type was registered above: a new registry already knows them.
    EXPECT_NE(registry.Find("RectTransform"), nullptr);
    EXPECT_NE(registry.Find("CanvasGroup"), nullptr);
    // An unknown base is accepted here and throws only when the properties are gathered.
    registry.Register<Panel>("Panel").Inherits("Missing");
    EXPECT_THROW(registry.PropertiesOf(*registry.Find("Panel")), InvalidOperation);
}

namespace {
// Needs a constructor argument: registered with a factory of its own.
class Counter final : public ComponentT<Counter> {
public:
    explicit Counter(int start) : value(start) {}
    int value;
};

// Registered with the global registry by a static object, as a component's own .cpp may do.
class Registered final : public ComponentT<Registered> {
public:
    std::string tag;
};
// Runs during static initialisation, before any test starts. The function receives the type's
// entry, so fields are declared just as with a direct call to Register.
ComponentRegistration<Registered> registration("RegisteredByObject",
                                               [](auto& type) { type.Field("tag", &Registered::tag); });
}  // namespace

TEST_F(LoaderFixture, TypesWithFactoriesAndTheRectTransformAsAComponentEntry) {
    // The factory must add the component to the object itself, here with a start of 10. Properties
    // are applied afterwards, so "add" with 5 gives 15. The loader already exists by now and still
    // sees the new type, because it works with this same registry.
    registry.Register<Counter>("Counter", [](GameObject& o) { return o.AddComponent<Counter>(10); })
        .Property<int>("add", [](Counter& c, int v) { c.value += v; });
    auto root = loader->LoadLiveFromText(
        R"({"components": [{"type": "Counter", "add": 5}, {"type": "RectTransform", "pivot": [0, 0]}]})",
        "made");
    EXPECT_EQ(root->GetComponent<Counter>()->value, 15);
    // The entry did not need to add a second transform: its values end up on the one that the
    // object gives out through rectTransform().
    EXPECT_EQ(root->rectTransform().pivot(), (Vec2{0.f, 0.f}));
}

TEST(ComponentRegistration, AStaticObjectRegistersWithTheGlobalRegistry) {
    MainLoop loop;
    Scene scene(&loop);
    // Given no registry, the loader uses the global one, where the static object above put its
    // type. The empty folder list is enough because the text is passed in directly.
    SceneLoader loader(scene, {});
    auto root =
        loader.LoadLiveFromText(R"({"components": [{"type": "RegisteredByObject", "tag": "t"}]})", "global");
    EXPECT_EQ(root->GetComponent<Registered>()->tag, "t");
}
