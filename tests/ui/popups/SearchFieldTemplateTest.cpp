/*
 * Checks that two instances of one search field template are independent: each refers to its own
 * text and clear button, and typing or clearing in one leaves the other alone. Both sit on the
 * same stage, and the test follows the first from empty to filled and back to empty, watching the
 * placeholder change with it. It runs once per language.
 */
#include <string>

#include "engine/core/LogCapture.h"
#include "engine/render/ScreenKeyboard.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "support/TemplateStage.h"

using namespace popup_tests;

namespace {

class SearchFieldTemplateTest : public ::testing::TestWithParam<std::string> {
protected:
    // Advances the loop in fixed steps of a sixtieth of a second, so Frames(2) covers about 0.033
    // s whatever the real time taken.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.Step(1.0 / 60.0);
    }

    testsupport::TemplateStage stage{GetParam()};
    engine::MainLoop& loop = stage.loop;
    engine::Scene& scene = stage.scene;
};

}  // namespace

TEST_P(SearchFieldTemplateTest, CopiesOfTheTemplateEditTheirOwnTextUnderATranslatedPlaceholder) {
    engine::LogCapture log;
    // The keyboard's state is static and outlives a test, so it is reset at both ends. This one
    // also covers a previous test that stopped at a failed ASSERT before its own last reset, which
    // could leave the keyboard visible.
    engine::ScreenKeyboard::Reset();
    auto stored = stage.loader->LoadTemplate("templates/widgets/SearchField");
    auto original = stored->GetComponent<engine::InputField>();
    ASSERT_TRUE(original);
    auto first = scene.Instantiate(*original, stage.saveZone.Get());
    auto second = scene.Instantiate(*original, stage.saveZone.Get());
    second->rectTransform().SetAnchoredPosition({0.f, -160.f});  // below the first, for the snapshot
    Frames(2);

    // Each copy's fields point into that copy; the clear button was found by its name.
    for (auto* field : {first.Get(), second.Get()}) {
        ASSERT_TRUE(field->textComponent);
        EXPECT_TRUE(field->textComponent->gameObject().IsChildOf(field->gameObject()));
        ASSERT_TRUE(field->clearButton);
        EXPECT_TRUE(field->clearButton->gameObject().IsChildOf(field->gameObject()));
        EXPECT_EQ(field->characterLimit, 60);
    }
    const auto* placeholder = first->gameObject().Find("TextArea/Placeholder");
    ASSERT_NE(placeholder, nullptr);
    const std::string hint = placeholder->GetComponent<engine::Text>()->text();
    EXPECT_EQ(hint, GetParam() == "en" ? "Search add-ons" : "Поиск");
    EXPECT_TRUE(placeholder->activeInHierarchy());
    // The clear button starts hidden, as the field has no text yet.
    EXPECT_FALSE(first->clearButton->gameObject().activeSelf());

    first->ActivateInputField();
    EXPECT_TRUE(engine::ScreenKeyboard::IsVisible());
    // Only the first field was activated, so the second must stay empty.
    first->OnTextInput("мебель");
    EXPECT_EQ(first->textComponent->text(), "мебель");
    EXPECT_EQ(second->text(), "");
    EXPECT_FALSE(placeholder->activeInHierarchy());
    stage.ExpectTextsFit(first->gameObject());
    stage.Snapshot("SearchField-" + GetParam());

    // The second copy's clear button clears only the second copy.
    second->SetText("дом");
    // At this point both fields hold text, "мебель" and "дом", so a button wired to the wrong copy
    // would show up in either check below.
    second->clearButton->Press();
    EXPECT_EQ(second->text(), "");
    EXPECT_EQ(first->text(), "мебель");
    first->clearButton->Press();
    EXPECT_EQ(first->text(), "");
    EXPECT_TRUE(placeholder->activeInHierarchy());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, ""), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0);
    engine::ScreenKeyboard::Reset();
}

INSTANTIATE_TEST_SUITE_P(Languages, SearchFieldTemplateTest, ::testing::Values("en", "ru"),
                         [](const auto& info) { return info.param; });
