/*
 * Checks the strip of language flags, where the flag in the centre is the selected locale. The
 * constructor writes the locales, the flag tables and the pictures to a temporary folder; Build()
 * creates the settings, the flag template and the scroll from them, and Open() runs Initialize and
 * lets the strip settle. A test must call them in that order, and can change files before Build()
 * or add labels before Open(). Swipes and taps then move the FixedScrollRect, and the result is
 * read from the settings, from `selections`, which records each change, and from the store.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/LogCapture.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/tasks/RunUntilComplete.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "widgets/language_picker/LanguageScroll.h"
#include "widgets/language_picker/LanguageScrollImage.h"
#include "localization/LocalizedLabelFromDB.h"
#include "engine/localization/LocalizedText.h"
#include "support/TestCatalogue.h"
#include "support/FileFaults.h"
#include "ui/kit/KitFixture.h"
#include "ui/scrolls/ScrollRectWithEvents.h"

namespace {

using namespace engine;
using widgets::LanguageScroll;
using widgets::LanguageScrollImage;

// Keeps the chosen locale in memory, so a test can plant an earlier choice and read back what was
// saved. An empty optional means that nothing was chosen.
struct SelectionStore final : ILocaleStore {
    std::optional<std::string> stored;
    std::optional<std::string> LoadSelectedLocale() override { return stored; }
    void SaveSelectedLocale(const std::string& code) override { stored = code; }
};

// The width is the flag's mark: ShownWidth() reads it back from the sprite to tell which file was
// loaded.
std::string FlagSvg(int width) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
           "\" height=\"20\"><rect width=\"" + std::to_string(width) + "\" height=\"20\" fill=\"#36c\"/></svg>";
}

// The strip of the settings screen: en, ru and de offered, ru chosen earlier; each flag has a
// different width so that a test can tell which locale's asset a flag shows. An 800-wide viewport
// centred on the canvas pages through 800-wide flags.
class LanguageScrollTest : public kittest::KitFixture {
protected:
    LanguageScrollTest() {
        testsupport::WriteFile(folder / "localization/settings.json",
                               R"({"locales": [{"code": "en", "name": "English"}, {"code": "ru", "name": "Русский"},
                                   {"code": "de", "name": "Deutsch"}], "fallback": "en"})");
        // For ru this writes localization/Flags/ru.json, whose entry "flag" names flags/ru.svg, a
        // picture 60 wide. The indirection lets one reference, table "Flags" and entry "flag",
        // lead to another file in each locale.
        const std::pair<const char*, int> flags[] = {{"en", 30}, {"ru", 60}, {"de", 90}};
        for (const auto& [code, width] : flags) {
            testsupport::WriteFile(folder / ("localization/Flags/" + std::string(code) + ".json"),
                                   std::string(R"({"flag": "flags/)") + code + R"(.svg"})");
            testsupport::WriteFile(folder / ("flags/" + std::string(code) + ".svg"), FlagSvg(width));
        }
        testsupport::WriteFile(folder / "placeholder.svg", FlagSvg(10));
        // Stored before Build() creates the settings, so they start with ru although the system
        // language given there is en.
        store->stored = "ru";
    }
    // The work under way may still use the folder and the settings, so it ends before the shared
    // settings are cleared and the members go.
    ~LanguageScrollTest() override {
        RunUntil(loop, [this] { return loop.OutstandingWork() == 0; });
        LocalizationSettings::SetCurrent(nullptr);
    }

    // At 800 a flag fills the viewport and the others are reached by swiping; at 300 the
    // neighbours show too and can be tapped.
    void Build(float flagWidth = 800) {
        LocalizationOptions options;
        options.contentRoots = {folder.path()};
        options.store = store;
        options.systemLanguage = [] { return std::optional<std::string>("en"); };
        options.assets = assets;
        settings = LocalizationSettings::Create(options);
        LocalizationSettings::SetCurrent(settings);
        // Subscribed before Open(), so a selection made by the strip's own start would be recorded
        // as well.
        settings->OnSelectedLocaleChanged().Subscribe([this](const Locale& l) { selections.push_back(l.code); }).Release();

        auto flagTemplate = scene.CreateTemplate("Flag");
        flagTemplate->rectTransform().SetSizeDelta({flagWidth, 400});
        // The template carries the placeholder, 10 wide, which a flag goes on showing when its own
        // picture cannot be loaded.
        flagTemplate->AddComponent<Image>()->SetSprite(assets->LoadSprite("placeholder.svg"));
        flagTemplate->AddComponent<widgets::ImageSpriteController>();
        auto flag = flagTemplate->AddComponent<LanguageScrollImage>();
        flag->flagSprites = LocalizedAssetReference{"Flags", "flag"};

        // The view spans 140 to 940 across and 760 to 1160 down, so its centre is (540, 960); the
        // swipes and taps all use y = 960.
        auto view = MakeScroll<ui::ScrollRectWithEvents>("languageScroll", nullptr, {140, 760, 800, 400}, true, false);
        content = Handle<GameObject>(&view->content()->gameObject());
        auto row = content->AddComponent<HorizontalLayoutGroup>();
        // The layout only places the flags side by side. If it also controlled or stretched their
        // sizes, the template's width would not hold and the positions the tests count on would
        // shift.
        row->SetChildControlWidth(false);
        row->SetChildControlHeight(false);
        row->SetChildForceExpandWidth(false);
        row->SetChildForceExpandHeight(false);
        fixed = view->gameObject().AddComponent<ui::FixedScrollRect>();
        // Off, because the strip has to open on the selected flag, ru at index 1, and not on the
        // first child.
        fixed->setContentPositionToFirstChildOnStart = false;
        strip = view->gameObject().AddComponent<LanguageScroll>();
        strip->_imageTemplate = flag;
        Frame();
    }

    void Open() {
        auto initialize = strip->Initialize();
        RunUntilComplete(loop, initialize);
        Frame(30);  // the layout settles and the fades end
    }

    // A child without a flag or without a locale gives "?", so a stray child shows up in the
    // comparison instead of being passed over.
    std::vector<std::string> FlagLocales() const {
        std::vector<std::string> codes;
        for (int i = 0; i < content->childCount(); ++i) {
            auto image = content->GetChild(i)->GetComponent<LanguageScrollImage>();
            codes.push_back(image && image->locale() ? image->locale()->code : "?");
        }
        return codes;
    }
    Handle<LanguageScrollImage> FlagAt(int index) const {
        return content->GetChild(index)->GetComponent<LanguageScrollImage>();
    }
    // 30 is en, 60 ru, 90 de and 10 the placeholder; 0 means that no sprite is shown.
    float ShownWidth(int index) const {
        auto controller = FlagAt(index)->imageSpriteController;
        return controller && controller->Sprite() ? controller->Sprite()->rect().width : 0.f;
    }
    // Moving left goes on to the next flag, moving right goes back: from ru, Swipe(600, 520) leads
    // to de and Swipe(500, 580) to en. The glide is over when this returns, so the next swipe
    // starts from a strip at rest.
    void Swipe(float fromX, float toX) {
        Drag(Px(fromX, 960), Px(toX, 960), 6);
        FramesUntil([this] { return !fixed->isGliding(); });
    }

    testsupport::TempFolder folder;
    // Initialized after folder, whose path it reads. Build() gives the same catalogue to the
    // settings.
    std::shared_ptr<AssetCatalogue> assets =
        std::make_shared<AssetCatalogue>(std::vector<std::filesystem::path>{folder.path()});
    std::shared_ptr<SelectionStore> store = std::make_shared<SelectionStore>();
    std::shared_ptr<LocalizationSettings> settings;
    std::vector<std::string> selections;
    Handle<GameObject> content;
    Handle<ui::FixedScrollRect> fixed;
    Handle<LanguageScroll> strip;
};

TEST_F(LanguageScrollTest, OpensWithAFlagPerLocaleInOrderTheSelectedOneCentredAndNothingSelected) {
    Build();
    Open();
    EXPECT_EQ(FlagLocales(), (std::vector<std::string>{"en", "ru", "de"}));
    EXPECT_EQ(fixed->CurrentChild(), 1);
    const Vec2 centre = content->rectTransform().localPosition().XY();
    EXPECT_NEAR(centre.x, fixed->GetLerpToPosition(1).x, 0.5f);
    // One 800-wide flag, en, lies before ru, so the content has to move 800 to the left to centre
    // it.
    EXPECT_NEAR(fixed->GetLerpToPosition(1).x, -800.f, 0.5f);  // the flags really stand side by side
    EXPECT_EQ(settings->SelectedLocale().code, "ru");
    // Opening on ru only moves the content; it must not count as a choice by the user.
    EXPECT_TRUE(selections.empty());
    EXPECT_TRUE(strip->IsConnected());
    // Each flag shows its own locale's asset, not the selected one's, and has faded in.
    EXPECT_EQ(ShownWidth(0), 30.f);
    EXPECT_EQ(ShownWidth(1), 60.f);
    EXPECT_EQ(ShownWidth(2), 90.f);
    // A copy with a texture of its own, which outlives the asset.
    EXPECT_NE(FlagAt(1)->imageSpriteController->Sprite()->texture(), assets->LoadSprite("flags/ru.svg")->texture());
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(FlagAt(i)->ShowsFlag());
        EXPECT_FLOAT_EQ(FlagAt(i)->canvasGroup->alpha(), 1.f);
    }
}

TEST_F(LanguageScrollTest, PagingSelectsTheLocaleOnceTheScrollReportsTheNewCentre) {
    Build();
    Open();
    // Drag and not Swipe, so the locale is read before the wait for the glide: the choice is made
    // when the new centre is reported, not when the strip stops.
    Drag(Px(600, 960), Px(520, 960), 6);  // a short swipe to the left: on to de
    EXPECT_EQ(settings->SelectedLocale().code, "de");
    EXPECT_EQ(selections, (std::vector<std::string>{"de"}));
    FramesUntil([this] { return !fixed->isGliding(); });
    Swipe(500, 580);  // back to ru
    EXPECT_EQ(settings->SelectedLocale().code, "ru");
    Swipe(500, 580);
    EXPECT_EQ(settings->SelectedLocale().code, "en");
    EXPECT_EQ(selections, (std::vector<std::string>{"de", "ru", "en"}));
    EXPECT_EQ(store->stored, "en");  // the choice outlives the run
}

TEST_F(LanguageScrollTest, ATapOnASideFlagGlidesItToTheCentreAndSelectsItsLocale) {
    Build(300);  // three 300-wide flags in the 800-wide viewport: en left, ru centred, de right
    Open();
    // With 300-wide flags, en spans 90 to 390, ru 390 to 690 and de 690 to 990, so 540, 240 and
    // 840 are their middles.
    Tap(Px(540, 960));  // the centred flag is already the choice
    Frame(5);
    EXPECT_TRUE(selections.empty());
    Tap(Px(240, 960));
    // Read before the glide has ended: the tap itself has already selected the locale, and the
    // strip follows.
    EXPECT_EQ(selections, (std::vector<std::string>{"en"}));
    FramesUntil([this] { return !fixed->isGliding(); });
    EXPECT_EQ(fixed->CurrentChild(), 0);
    EXPECT_NEAR(content->rectTransform().localPosition().x, fixed->GetLerpToPosition(0).x, 0.5f);
    // With en in the centre the row has moved 300 to the right: en spans 390 to 690 and ru 690 to
    // 990, so this tap meets ru.
    Tap(Px(840, 960));  // de now stands right of en
    FramesUntil([this] { return !fixed->isGliding(); });
    EXPECT_EQ(selections, (std::vector<std::string>{"en", "ru"}));
    EXPECT_EQ(store->stored, "ru");
}

TEST_F(LanguageScrollTest, AFlagThatCannotLoadShowsThePlaceholderAndTheOtherLanguagesStayChoosable) {
    // Only the picture goes; the table of de still names it, so the locale is offered and the
    // failure comes when its flag is loaded.
    std::filesystem::remove(folder / "flags/de.svg");
    LogCapture log;
    Build();
    Open();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The flag of the locale de cannot be shown"));
    EXPECT_FALSE(FlagAt(2)->ShowsFlag());
    EXPECT_EQ(ShownWidth(2), 10.f);
    // The placeholder fades in like a real flag, so the page of de is not left blank.
    EXPECT_FLOAT_EQ(FlagAt(2)->canvasGroup->alpha(), 1.f);
    EXPECT_EQ(ShownWidth(0), 30.f);
    ASSERT_TRUE(strip->IsConnected());
    Swipe(500, 580);
    EXPECT_EQ(settings->SelectedLocale().code, "en");
    // The strip stands on en after the swipe above, so de, two flags on, takes two swipes.
    Swipe(600, 520);
    Swipe(600, 520);
    EXPECT_EQ(settings->SelectedLocale().code, "de");  // its flag is a placeholder, its language is not
}

TEST_F(LanguageScrollTest, PagingSwitchesACatalogueLabelAndAnAppTableLabelOnScreen) {
    // The two labels take their text from different places: the title from these app tables, the
    // name from the catalogue's texts. One change of locale has to reach both.
    testsupport::WriteFile(folder / "localization/UI/en.json", R"({"title": "Settings"})");
    testsupport::WriteFile(folder / "localization/UI/ru.json", R"({"title": "Настройки"})");
    testsupport::TestCatalogue catalogue;
    catalogue.Text(1, "Уютная мебель", "Cozy Furniture");
    Build();
    auto provider = catalogue.Open(loop);
    auto nameObject = scene.CreateGameObject("addonNameText", canvas.Get());
    nameObject->AddComponent<Text>()->SetRaycastTarget(false);  // the swipes go to the strip
    auto name = nameObject->AddComponent<localization::LocalizedLabelFromDB>();
    name->Construct(provider);
    name->SetLocalizationId(1);
    auto titleObject = scene.CreateGameObject("Title", canvas.Get());
    auto title = titleObject->AddComponent<Text>();
    title->SetRaycastTarget(false);
    titleObject->AddComponent<LocalizedText>()->SetReference({"UI", "title"});
    Open();
    // Both labels get their text while the loop runs, so the test waits for both before it pages.
    RunUntil(loop, [&] { return name->text() == "Уютная мебель" && title->text() == "Настройки"; });

    Swipe(500, 580);  // back one flag: English
    ASSERT_EQ(settings->SelectedLocale().code, "en");
    // Waits for any other text instead of the English one, so a wrong translation fails in the
    // comparisons below with the text it got.
    RunUntil(loop, [&] { return name->text() != "Уютная мебель" && title->text() != "Настройки"; });
    EXPECT_EQ(name->text(), "Cozy Furniture");
    EXPECT_EQ(title->text(), "Settings");
    // The catalogue and the provider are locals of this test, so its work must end here and not
    // only in the fixture's destructor.
    RunUntil(loop, [this] { return loop.OutstandingWork() == 0; });
}

TEST_F(LanguageScrollTest, ASelectionOutsideTheOfferedLocalesIsLoggedAndChangesNothing) {
    Build();
    Open();
    LogCapture log;
    // Three locales make 0 to 2 the valid indices; 3 is the first one past the end and -1 lies
    // before the start.
    strip->SetLanguage(3);
    strip->SetLanguage(-1);
    EXPECT_EQ(settings->SelectedLocale().code, "ru");
    EXPECT_TRUE(selections.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The language cannot be changed"));
}

}  // namespace
