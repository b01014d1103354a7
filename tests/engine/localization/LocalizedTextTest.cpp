/*
 * Checks that localized labels and asset references follow the selected locale, including while
 * tables are still loading. Labels report each text they are given to the fixture's shown list, so
 * tests can count updates as well as read the last one. Locale changes finish on the main loop, so
 * a test selects a locale, calls Settle and then looks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LocalizationFixture.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/localization/LocalizationRegistration.h"
#include "engine/localization/LocalizedAssetReference.h"
#include "engine/localization/LocalizedText.h"
#include "engine/render/RichText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/serialization/SceneLoader.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
// The list shown is shared by all labels from MakeLabel, in order of delivery, so its size tells a
// repeated or stray update from a single one.
struct LabelFixture : LocalizationFixture {
    Scene scene{&loop, {1080.f, 1920.f}};
    std::vector<std::string> shown;

    // The target is set before the reference because a loaded table resolves at once; in the other
    // order that first text would not reach shown.
    Handle<LocalizedText> MakeLabel(const std::string& entry, bool active = true) {
        auto object = scene.CreateGameObject("label");
        object->SetActive(active);
        auto label = object->AddComponent<LocalizedText>();
        label->SetTarget([this](const std::string& text) { shown.push_back(text); });
        label->SetReference({"UI", entry});
        return label;
    }
    // Runs the loop until no work is outstanding, then once more, so that anything left for the
    // next step is also done before the test looks.
    void Settle() {
        RunUntil(loop, [this] { return loop.OutstandingWork() == 0; });
        loop.Step(0.01);
    }
};
}  // namespace

TEST_F(LabelFixture, ALabelShowsItsTextAndFollowsTheSelectedLocale) {
    auto settings = Make();
    Await(settings->InitializationOperation());
    auto label = MakeLabel("continue");
    EXPECT_EQ(shown, (std::vector<std::string>{"Continue"}));  // loaded table: at once
    settings->SetSelectedLocale("ru");
    Settle();
    EXPECT_EQ(label->currentText(), "Продолжить");
    // One text for the first locale and one for the second: the switch must update the label
    // exactly once.
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(LabelFixture, ADisabledLabelKeepsItsTextAndCatchesUpWhenEnabled) {
    auto settings = Make();
    Await(settings->InitializationOperation());
    auto label = MakeLabel("continue");
    label->gameObject().SetActive(false);
    settings->SetSelectedLocale("ru");
    Settle();
    // The Russian text is available by now, but a disabled label keeps the old one until it is
    // enabled.
    EXPECT_EQ(label->currentText(), "Continue");
    label->gameObject().SetActive(true);
    Settle();
    EXPECT_EQ(label->currentText(), "Продолжить");
    // Counted after the catch-up, so that an off and on without a locale change must add nothing.
    const auto updates = shown.size();
    label->gameObject().SetActive(false);
    label->gameObject().SetActive(true);  // no change meanwhile: nothing to do
    Settle();
    EXPECT_EQ(shown.size(), updates);
}

// Settings are made but not awaited, so the label's first request and both locale changes are
// pending together. Showing each result would give several entries; just one "Continue" is
// expected.
TEST_F(LabelFixture, OnlyTheLatestRequestIsShownAndNothingReachesADestroyedLabel) {
    auto settings = Make();
    auto label = MakeLabel("continue");  // tables not loaded yet: resolves later
    settings->SetSelectedLocale("ru");
    settings->SetSelectedLocale("en");
    Settle();
    EXPECT_EQ(shown, (std::vector<std::string>{"Continue"}));

    // The second label is destroyed while the German request is pending. The list is cleared after
    // that and before Settle, so it holds only what arrives later; a delivery to the destroyed
    // label would appear as a second entry.
    auto doomed = MakeLabel("back");
    settings->SetSelectedLocale("de");  // German is not loaded yet
    scene.Destroy(doomed->gameObject());
    shown.clear();
    Settle();
    EXPECT_EQ(shown, (std::vector<std::string>{"Continue"}));  // only the living label
}

TEST_F(LabelFixture, ArgumentsFillThePlaceholdersAndARealTextReceivesTheString) {
    auto settings = Make();
    Await(settings->InitializationOperation());
    auto object = scene.CreateGameObject("progress");
    auto text = object->AddComponent<Text>();
    // No target is set here, so the string goes to the Text on the same object.
    auto label = object->AddComponent<LocalizedText>();
    // Arguments come first so that the text is already complete when the reference resolves.
    label->SetArguments({"3", "10"});
    label->SetReference({"UI", "progress"});
    EXPECT_EQ(text->text(), "3 of 10");
    // New arguments alone must format the text again, without setting the reference a second time.
    label->SetArguments({"4", "10"});
    EXPECT_EQ(text->text(), "4 of 10");
    // {2} has no argument and {x} is not a number, so both stay as written.
    EXPECT_EQ(LocalizedText::Format("{1}-{0}-{2}-{x}", {"a", "b"}), "b-a-{2}-{x}");
}

TEST_F(LabelFixture, ARichTextLabelShowsItsArgumentsLiterallyAndKeepsTheTablesOwnMarkup) {
    // Written before the settings are made, so that the table exists when they look for content.
    Write("localization/Search/en.json", R"({"found": "<b>{0}</b> found"})");
    auto settings = Make();
    Await(settings->InitializationOperation());
    auto object = scene.CreateGameObject("result");
    auto text = object->AddComponent<Text>();
    // Without rich text, tags would be shown as they are and the checks below would prove nothing.
    ASSERT_TRUE(text->supportRichText());
    auto label = object->AddComponent<LocalizedText>();
    // The typed text carries a closing tag that would end the table's bold early, plus a size and
    // a colour that would override the defaults given to Parse.
    const std::string typed = "<size=90><color=#ff0000>zq</b>";
    label->SetArguments({typed});
    label->SetReference({"Search", "found"});
    Settle();
    const auto parsed = RichText::Parse(text->text(), true, {}, Color::Black(), 10);
    EXPECT_EQ(parsed.plain, typed + " found");
    // One bold span for the argument and one plain span for " found"; typed tags taken as markup
    // would change the text and styles of the spans.
    ASSERT_EQ(parsed.spans.size(), 2u);
    EXPECT_EQ(parsed.spans[0].text, typed);
    EXPECT_TRUE(parsed.spans[0].style.bold);   // the table's tag
    EXPECT_EQ(parsed.spans[0].pixelSize, 10);  // not the typed ones
    EXPECT_EQ(parsed.spans[0].color, Color::Black());
    EXPECT_FALSE(parsed.spans[1].style.bold);
}

TEST_F(LabelFixture, ScenesDescribeLabelsAndCopiesKeepTheirReference) {
    auto settings = Make();
    Await(settings->InitializationOperation());
    ComponentRegistry registry;
    // Types are registered before the loader reads the template, which names its component only by
    // the string "LocalizedText".
    RegisterLocalizationTypes(registry);
    SceneLoader loader(scene, {folder}, registry);
    auto stored = loader.LoadTemplateFromText(
        R"({"components": [{"type": "LocalizedText", "table": "UI", "entry": "progress", "arguments": ["1", "2"]}]})",
        "label");
    // The checks are made on the copy, so reference and arguments must survive both loading and
    // instantiating: "{0} of {1}" with 1 and 2 reads "1 of 2".
    auto copy = scene.Instantiate(*stored);
    auto label = copy->GetComponent<LocalizedText>();
    EXPECT_EQ(label->reference(), (LocalizedStringReference{"UI", "progress"}));
    EXPECT_EQ(label->currentText(), "1 of 2");
}

// The two flags differ in size, 30 x 20 for English and 60 x 40 for Russian, so the width of the
// loaded sprite tells which file was used.
TEST_F(LocalizationFixture, AssetTablesGiveEachLocalesOwnAsset) {
    Write("localization/Flags/en.json", R"({"flag": "flags/en.svg"})");
    Write("localization/Flags/ru.json", R"({"flag": "flags/ru.svg"})");
    Write(
        "flags/en.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20"><rect width="30" height="20" fill="#00f"/></svg>)");
    Write(
        "flags/ru.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="40"><rect width="60" height="40" fill="#f00"/></svg>)");
    // Options are filled in by hand because this test needs an asset catalogue on the folder
    // holding the flags, and English as the system language.
    LocalizationOptions options;
    options.contentRoots = {folder};
    options.systemLanguage = [] { return std::optional<std::string>("en"); };
    options.assets = std::make_shared<AssetCatalogue>(std::vector<std::filesystem::path>{folder});
    auto settings = LocalizationSettings::Create(options);
    // The asset reference below is given a locale but no settings object, so these are made the
    // current ones first.
    LocalizationSettings::SetCurrent(settings);

    auto& assets = settings->AssetDatabase();
    EXPECT_EQ(Await(assets.GetLocalizedAssetKeyAsync("Flags", "flag", "ru")), "flags/ru.svg");
    const LocalizedAssetReference flag{"Flags", "flag"};
    auto sprite = Await(flag.LoadSpriteAsync(*settings->GetLocale("ru")));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect().width, 60.f);  // the Russian flag, although English is selected
    // No German Flags table was written, so the request must end in an error. It is run to
    // completion and examined, not awaited for a value.
    auto missing = assets.GetLocalizedAssetKeyAsync("Flags", "flag", "de");
    RunUntil(loop, [&] { return missing.IsCompleted(); });
    EXPECT_TRUE(missing.ErrorIs<KeyNotFound>());  // never another language's flag
}
