// Scene fields declared once: template copies, remapping into the copy, lookup by name, scene-file
// keys and state that a copy must not share.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "SceneFixture.h"
#include "engine/core/Event.h"
#include "engine/scene/Field.h"
#include "engine/scene/serialization/WidgetBinding.h"

using namespace test_scene;

namespace {

class Card final : public engine::ComponentT<Card> {
public:
    engine::Widget<Label> title{this, "title"};
    engine::Widget<Label> badge{this, "badge", engine::Optional};
    engine::Ref<Label> outside{this, "outside"};
    engine::Value<float> speed{this, "speed", 0.25f};
    engine::Value<std::string> caption{this, "caption", "none"};
    engine::Asset<FakeSprite> icon{this, "icon"};
    // Runtime state: a copy starts with its own.
    engine::Connections listeners{};
    std::shared_ptr<int> cache{};
    int loads{-1};
    std::function<int()> action{};
};

class NeedsTarget final : public engine::ComponentT<NeedsTarget> {
public:
    engine::Ref<Label> target{this, "target", engine::Required};
};

struct FieldFixture : LoaderFixture {
    FieldFixture() {
        registry.Register<Card>("Card");
        registry.Register<NeedsTarget>("NeedsTarget");
    }

    // A stored template: Card with a "title" child and a reference to a label outside it.
    engine::Handle<Card> MakeTemplate() {
        outsideLabel = scene.CreateGameObject("Outside")->AddComponent<Label>();
        auto stored = scene.CreateTemplate("CardTemplate");
        auto titleObject = scene.CreateGameObject("title", stored.Get());
        auto card = stored->AddComponent<Card>();
        card->title = titleObject->AddComponent<Label>();
        card->outside = outsideLabel;
        card->speed = 2.f;
        card->icon = std::make_shared<FakeSprite>(FakeSprite{"icon.png"});
        card->cache = std::make_shared<int>(7);
        card->loads = 3;
        card->action = [] { return 5; };
        card->listeners.Add(templateEvent.Subscribe([this] { ++templateCalls; }));
        return card;
    }

    engine::Event<> templateEvent;
    int templateCalls = 0;
    engine::Handle<Label> outsideLabel;
};

}  // namespace

TEST_F(FieldFixture, ACopyTakesItsFieldsPointsInnerReferencesIntoItselfAndStartsItsRuntimeStateAnew) {
    auto original = MakeTemplate();
    auto copyObject = scene.Instantiate(original->gameObject());
    auto copy = copyObject->GetComponent<Card>();
    ASSERT_TRUE(copy);

    // The title inside the copied tree is the copy's own; the label outside stays shared.
    ASSERT_TRUE(copy->title);
    EXPECT_NE(copy->title.Owner(), original->title.Owner());
    EXPECT_EQ(&copy->title->gameObject(), copyObject->Find("title"));
    EXPECT_EQ(copy->outside, outsideLabel);
    EXPECT_FLOAT_EQ(copy->speed, 2.f);
    EXPECT_EQ(copy->icon->key, "icon.png");

    // Runtime state: empty connections, caches and tasks; numbers at their initialisers.
    EXPECT_TRUE(copy->listeners.Empty());
    EXPECT_FALSE(copy->cache);
    EXPECT_EQ(copy->loads, -1);
    EXPECT_FALSE(copy->action);
    // The original keeps its own.
    EXPECT_EQ(*original->cache, 7);
    EXPECT_EQ(original->loads, 3);
    templateEvent.Invoke();
    EXPECT_EQ(templateCalls, 1);

    // The copy lists its own fields, not the original's.
    ASSERT_EQ(copy->fields().size(), original->fields().size());
    for (std::size_t i = 0; i < copy->fields().size(); ++i) {
        EXPECT_STREQ(copy->fields()[i].name(), original->fields()[i].name());
        EXPECT_NE(copy->fields()[i].address(), original->fields()[i].address());
    }
}

TEST_F(FieldFixture, CopiesMadeInCodeCarryTheValueAndJoinNoComponent) {
    auto card = MakeTemplate();
    const std::size_t count = card->fields().size();
    // What a view's code does with its members: each local copy is the member's value.
    auto title = card->title;
    std::shared_ptr<int> cache = card->cache;
    auto loads = card->loads;
    std::function<int()> action = card->action;
    EXPECT_EQ(title, card->title);
    EXPECT_EQ(*cache, 7);
    EXPECT_EQ(loads, 3);
    ASSERT_TRUE(action);
    EXPECT_EQ(action(), 5);
    EXPECT_EQ(card->fields().size(), count);
}

TEST_F(FieldFixture, UnsetWidgetsAreFoundByNameWhenTheObjectWakes) {
    auto root = scene.CreateGameObject("Root");
    root->SetActive(false);
    auto title = scene.CreateGameObject("title", root.Get())->AddComponent<Label>();
    auto card = root->AddComponent<Card>();
    EXPECT_FALSE(card->title.IsSet());
    root->SetActive(true);
    EXPECT_EQ(card->title, title);
    EXPECT_FALSE(card->badge.IsSet());  // optional and missing: stays empty

    auto bare = scene.CreateGameObject("Bare");
    bare->SetActive(false);
    bare->AddComponent<Card>();
    try {
        bare->SetActive(true);
        FAIL() << "a missing required widget must fail";
    } catch (const engine::MissingWidget& e) {
        EXPECT_EQ(e.field(), "title");
    }

    auto lonely = scene.CreateGameObject("Lonely");
    lonely->SetActive(false);
    lonely->AddComponent<NeedsTarget>();
    EXPECT_THROW(lonely->SetActive(true), engine::MissingReference);
}

TEST_F(FieldFixture, SceneFilesSetDeclaredFieldsByTheirNames) {
    auto root = loader->LoadLiveFromText(R"({
        "name": "Root",
        "children": [
            {"name": "title", "id": "heading", "components": [{"type": "Label", "text": "Hello"}]},
            {"name": "Card", "components": [{"type": "Card", "speed": 1.5, "caption": "Big",
                                             "icon": "sprites/card.png", "title": {"ref": "#heading"},
                                             "badge": {"ref": "#heading"}}]}
        ]
    })",
                                         "card");
    auto card = root->Find("Card")->GetComponent<Card>();
    ASSERT_TRUE(card);
    EXPECT_FLOAT_EQ(card->speed, 1.5f);
    EXPECT_EQ(card->caption.get(), "Big");
    ASSERT_TRUE(card->icon);
    EXPECT_EQ(card->icon->key, "sprites/card.png");
    EXPECT_EQ(card->badge->text(), "Hello");  // set by reference, not looked up

    const auto error = ErrorOf(R"({"name": "X", "components": [{"type": "Card", "sped": 1}]})");
    EXPECT_NE(std::string(error.what()).find("has no property \"sped\""), std::string::npos) << error.what();
}
