/*
 * Loads every listed popup template in English and Russian and takes it through one full life:
 * load, instantiate through the container, open, check, close. The fixture wires a fake ads facade
 * and an audio system into the stage's container, and the test body drives the frames itself
 * because opening and closing finish over several of them. The cases share one scene and one log,
 * so a warning or error from any popup fails the run at the end.
 */
#include <string>

#include "engine/core/LogCapture.h"
#include "engine/localization/LocalizedStringReference.h"
#include "engine/ui/Text.h"
#include "tests/ui/popups/PopupScene.h"
#include "support/TemplateStage.h"
#include "ui/sound/AudioSystem.h"

using namespace popup_tests;

namespace {

class PopupTemplatesTest : public ::testing::TestWithParam<std::string> {
protected:
    // Both bindings are registered before Build, and the test later instantiates its popups
    // through this same container. The members are already initialised when this body runs, so
    // fakeAds is usable here although it is declared last.
    PopupTemplatesTest() {
        container.Bind<ads::IAdsFacade>().FromInstance(fakeAds);
        auto audio = scene.CreateGameObject("Systems")->AddComponent<ui::AudioSystem>();
        container.Bind<ui::AudioSystem>().FromInstance(*audio);
        container.Build();
    }

    void Frames(int count) { stage.Frames(count); }

    // Must stay above loop, scene and container: members initialise in declaration order, and
    // those three are references into this object.
    testsupport::TemplateStage stage{GetParam()};
    engine::MainLoop& loop = stage.loop;
    engine::Scene& scene = stage.scene;
    engine::Container& container = stage.container;
    std::shared_ptr<FakeAds> fakeAds = std::make_shared<FakeAds>();
};

}  // namespace

TEST_P(PopupTemplatesTest, EachPopupTemplateLoadsBindsItsButtonsAndFitsItsTexts) {
    // Starts before the first load, so messages logged while loading a template count too.
    engine::LogCapture log;
    struct Case {
        const char* key;
        std::any param;
        const char* englishTitle;
    };
    const Case cases[] = {
        {"LoadingErrorPopup", {}, "Something went wrong"},
        {"LoadingErrorPopup", engine::LocalizedStringReference{"Messages", "DiskIsFull"}, "Something went wrong"},
        {"LoadingQuitDialogPopup", {}, "Stop installing?"},
        {"AdsDialogBoxPopup", {}, "Unlock the install"},
        {"AddonVersionsPopup", std::string("1.16 1.17 1.18 1.19 1.20 1.21"), "Supported game versions"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto stored = stage.loader->LoadTemplate(std::string("templates/popups/") + c.key);
        auto popupTemplate = stored->GetComponent<ui::BasePopup>();
        ASSERT_TRUE(popupTemplate);
        EXPECT_TRUE(popupTemplate->animationElement);
        auto popup = container.InstantiateTemplate(*popupTemplate, &stage.rootCanvas->gameObject());
        auto opening = popup->Open(c.param);
        Frames(40);
        EXPECT_TRUE(opening.IsCompleted());
        stage.ExpectTextsFit(popup->gameObject());
        stage.Snapshot(std::string(c.key) + "-" + GetParam());

        const auto* title = popup->gameObject().Find("Panel/Title");
        ASSERT_NE(title, nullptr);
        const std::string shown = title->GetComponent<engine::Text>()->text();
        // Only the English wording is spelled out in the cases. Under "ru" the title just has to
        // differ, so one that falls back to "Stop installing?" fails.
        if (GetParam() == "en")
            EXPECT_EQ(shown, c.englishTitle);
        else
            EXPECT_NE(shown, c.englishTitle);

        // A named cause replaces the general message with the cause's text in the language shown.
        if (const auto* cause = std::any_cast<engine::LocalizedStringReference>(&c.param)) {
            auto expected = cause->GetLocalizedStringAsync();
            // No frame runs after the request, so the string has to be available at once; Result
            // is read only after this check.
            ASSERT_TRUE(expected.IsCompleted());
            const auto* label = popup->gameObject().Find("Panel/Message");
            ASSERT_NE(label, nullptr);
            const std::string message = label->GetComponent<engine::Text>()->text();
            EXPECT_EQ(message, expected.Result());
            if (GetParam() == "en") {
                EXPECT_EQ(message, "Not enough free space on the device.");
            }
        }

        auto closing = popup->Close();
        Frames(40);
        EXPECT_TRUE(closing.IsCompleted());
        EXPECT_FALSE(popup);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, ""), 0);  // every text has its translation
    EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0);
}

// The generator makes the language the test's suffix, such as ".../en". Test names take only
// letters, digits and underscores, so a value like "en-US" would need converting.
INSTANTIATE_TEST_SUITE_P(Languages, PopupTemplatesTest, ::testing::Values("en", "ru"),
                         [](const auto& info) { return info.param; });
