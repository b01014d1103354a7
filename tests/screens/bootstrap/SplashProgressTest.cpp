/*
 * Checks how the splash reports progress when its template lacks the bar, the percentage or both.
 * The fixture builds a splash with just the widgets named by the parameter; the test then reports
 * 0.5, looks at the indicators half-way and at the end, and resets them. Each case must finish its
 * report in about one second, or at once when neither indicator is there.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tasks/RunUntilComplete.h"
#include "screens/bootstrap/StartGameScreenView.h"
#include "support/ScreenStage.h"

using screens::StartGameScreenView;

namespace {

// Which of the splash's optional progress widgets the template has.
struct SplashWidgets {
    // Becomes part of the test name, so it has to be unique and free of spaces and punctuation.
    const char* name;
    bool fill;
    bool percent;
    bool status;
};

class SplashProgressTest : public ::testing::TestWithParam<SplashWidgets> {
protected:
    SplashProgressTest() {
        const SplashWidgets& has = GetParam();
        auto splash = stage.scene.CreateGameObject("StartGameScreenView", stage.saveZone.Get());
        stage.scene.CreateGameObject("startBgImage", splash.Get())->AddComponent<engine::Image>();
        if (has.fill) stage.scene.CreateGameObject("progressBarFillImage", splash.Get())->AddComponent<engine::Image>();
        if (has.percent)
            stage.scene.CreateGameObject("progressValueText", splash.Get())->AddComponent<engine::Text>();
        if (has.status)
            stage.scene.CreateGameObject("progressStatusText", splash.Get())->AddComponent<engine::Text>();
        for (const char* name : {"splashTooltipsText", "versionText"})
            stage.scene.CreateGameObject(name, splash.Get())->AddComponent<engine::Text>();
        stage.scene.CreateGameObject("continueButton", splash.Get())->AddComponent<engine::Button>();
        // Added after the widgets, which it finds by name. A widget left out above leaves its
        // field empty.
        view = splash->AddComponent<StartGameScreenView>();
    }

    testsupport::ScreenStage stage;
    engine::Handle<StartGameScreenView> view;
};

}  // namespace

// The bar and the percentage each move on their own when the other is missing; with neither the
// report ends at once. The status text is written whenever it is there.
TEST_P(SplashProgressTest, EachPresentIndicatorReachesTheReportedValueInOneSecond) {
    const SplashWidgets& has = GetParam();
    // Checks the premise first: a field is set exactly when its widget was created, otherwise the
    // case would test another combination.
    ASSERT_EQ(static_cast<bool>(view->progressBarFillImage), has.fill);
    ASSERT_EQ(static_cast<bool>(view->progressValueText), has.percent);
    auto shown = view->Show();
    ASSERT_TRUE(shown.IsCompleted());

    auto report = view->ReportProgress(0.5f, "No loadingStatus");
    if (has.status) {
        // Read before a single frame has run: the status is written at once and not animated.
        EXPECT_EQ(view->progressStatusText->text(), "No loadingStatus");
    }
    // With nothing to animate there is nothing left to wait for, and the checks below need at
    // least one indicator.
    if (!has.fill && !has.percent) {
        EXPECT_TRUE(report.IsCompleted());
        return;
    }
    EXPECT_FALSE(report.IsCompleted());
    stage.Frames(30);  // half-way
    EXPECT_FALSE(report.IsCompleted());
    if (has.fill) {
        EXPECT_GT(view->progressBarFillImage->fillAmount(), 0.f);
        // Strictly between the two ends, which rules out both a jump to the target and a bar that
        // has not moved.
        EXPECT_LT(view->progressBarFillImage->fillAmount(), 0.5f);
    }
    if (has.percent) {
        const int percent = std::stoi(view->progressValueText->text());
        EXPECT_GT(percent, 0);
        EXPECT_LT(percent, 50);
    }
    // Together with the first 30 this makes 62 frames, two more than one second holds at 60 frames
    // a second, so the last update is surely included.
    stage.Frames(32);
    EXPECT_TRUE(report.IsCompleted());
    if (has.fill) {
        EXPECT_EQ(view->progressBarFillImage->fillAmount(), 0.5f);
    }
    if (has.percent) {
        EXPECT_EQ(view->progressValueText->text(), "50");
    }

    // The reset takes effect immediately; no frame is run before the checks.
    view->ResetProgressIndicators();
    if (has.fill) {
        EXPECT_EQ(view->progressBarFillImage->fillAmount(), 0.f);
    }
    if (has.percent) {
        EXPECT_EQ(view->progressValueText->text(), "0");
    }
}

INSTANTIATE_TEST_SUITE_P(Widgets, SplashProgressTest,
                         ::testing::Values(SplashWidgets{"BarAndPercent", true, true, false},
                                           SplashWidgets{"OnlyTheBar", true, false, false},
                                           SplashWidgets{"OnlyThePercent", false, true, true},
                                           SplashWidgets{"Neither", false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });
